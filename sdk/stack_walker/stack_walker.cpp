#include "sdk/stack_walker/stack_walker.h"

#include "sdk/win32/debugger.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace velk::sdk
{
    namespace
    {
        void on_state_error(void*, const char*, int) {}

        // libbacktrace keeps its state for the life of the process; it is made once.
        backtrace_state* get_backtrace_state()
        {
            static backtrace_state* state = backtrace_create_state(nullptr, 1, on_state_error, nullptr);
            return state;
        }

        std::string demangle(const char* name)
        {
            if (name == nullptr)
            {
                return {};
            }
            int status = 0;
            char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
            if (status == 0 && demangled != nullptr)
            {
                std::string result(demangled);
                std::free(demangled);
                return result;
            }
            return std::string(name);
        }

        struct walk_context
        {
            std::vector<callstack_entry> frames;
            const char* error = nullptr;
            int error_number = 0;
        };

        int on_frame(void* data, std::uintptr_t pc, const char* filename, int lineno, const char* function)
        {
            auto* context = static_cast<walk_context*>(data);
            callstack_entry entry;
            entry.offset = pc;
            if (function != nullptr)
            {
                entry.name = function;
                entry.undecorated_full_name = demangle(function);
            }
            if (filename != nullptr)
            {
                entry.line_file_name = filename;
            }
            entry.line_number = lineno > 0 ? static_cast<std::uint32_t>(lineno) : 0u;
            context->frames.push_back(std::move(entry));
            return 0;
        }

        void on_walk_error(void* data, const char* message, int error_number)
        {
            auto* context = static_cast<walk_context*>(data);
            context->error = message;
            context->error_number = error_number;
        }

        // Walking reads debug information lazily and libbacktrace's state is
        // shared, so walks are serialised here as well.
        std::mutex& walk_mutex()
        {
            static std::mutex mutex;
            return mutex;
        }
    } // namespace

    bool stack_walker::show_callstack()
    {
        backtrace_state* state = get_backtrace_state();
        if (!_symbols_initialized)
        {
            _symbols_initialized = true;
            const char* user = std::getenv("USER");
            on_sym_init("", 0u, user != nullptr ? user : "");
        }
        if (state == nullptr)
        {
            on_dbghelp_error("backtrace_create_state", 0u, 0u);
            return false;
        }

        walk_context context;
        {
            std::lock_guard lock(walk_mutex());
            // Skip this function's own frame: the walk starts at its caller.
            backtrace_full(state, 1, on_frame, on_walk_error, &context);
        }
        if (context.error != nullptr && context.frames.empty())
        {
            on_dbghelp_error(context.error, static_cast<std::uint32_t>(context.error_number), 0u);
            return false;
        }
        for (std::size_t i = 0; i < context.frames.size(); ++i)
        {
            const callstack_entry_type type = i == 0                           ? callstack_entry_type::first
                                              : i + 1 == context.frames.size() ? callstack_entry_type::last
                                                                               : callstack_entry_type::next;
            on_callstack_entry(type, context.frames[i]);
        }
        return true;
    }

    void stack_walker::on_sym_init(const char*, std::uint32_t, const char*) {}

    void stack_walker::on_load_module(const char*, const char*, std::uint64_t, std::uint32_t) {}

    void stack_walker::on_callstack_entry(callstack_entry_type, const callstack_entry& entry)
    {
        std::string line = entry.line_file_name;
        line += " (" + std::to_string(entry.line_number) + "): " + entry.undecorated_full_name + "\n";
        on_output(line.c_str());
    }

    void stack_walker::on_dbghelp_error(const char*, std::uint32_t, std::uint64_t) {}

    void stack_walker::on_output(const char* text)
    {
        output_debug_string(text);
    }
} // namespace velk::sdk
