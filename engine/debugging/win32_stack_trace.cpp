#include "engine/debugging/win32_stack_trace.h"

#include "engine/utility/assert.h"
#include "sdk/stack_walker/stack_walker.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <sstream>
#include <string_view>

namespace velk
{
    namespace
    {
        constexpr const char* stack_trace_source_path = "engine/debugging/win32_stack_trace";
        constexpr u32 sym_init_log_line = 52;

        // Frames at and beyond these are the program's or the thread's entry.
        // The first two are the names on the original platform; the others are
        // their counterparts here: the process entry, the start routine of a
        // std::thread, and the C library's thread start.
        bool is_end_frame(std::string_view name)
        {
            constexpr std::array<std::string_view, 4> markers{"wWinMain", "std::_LaunchPad", "std::thread::_State_impl",
                                                              "start_thread"};
            for (std::string_view marker : markers)
            {
                if (name.find(marker) != std::string_view::npos)
                {
                    return true;
                }
            }
            return name == "main" || name == "__libc_start_call_main" || name == "__libc_start_main";
        }

        class win32_stack_walker final : public sdk::stack_walker
        {
          public:
            std::string walk()
            {
                std::lock_guard lock(_mutex);
                _started = false;
                _stopped = false;
                _start_text = "velk::call_assert_failed_handler";
                show_callstack();
                std::string result = _output.str();
                _output.str(std::string());
                _output.clear();
                return result;
            }

          protected:
            void on_sym_init(const char* search_path, u32 symbol_options, const char* user_name) override
            {
                const std::string line =
                    fmt::format("StackWalker::OnSymInit : {} , {} , {}", search_path, symbol_options, user_name);
                call_log_handler(stack_trace_source_path, sym_init_log_line, line.c_str());
            }

            void on_load_module(const char*, const char*, u64, u32) override {}

            void on_callstack_entry(sdk::callstack_entry_type, const sdk::callstack_entry& entry) override
            {
                const std::string_view name = entry.undecorated_full_name;
                if (!_started)
                {
                    if (name.find(_start_text) != std::string_view::npos)
                    {
                        _started = true;
                    }
                    return;
                }
                if (_stopped)
                {
                    return;
                }
                if (is_end_frame(name))
                {
                    _stopped = true;
                    return;
                }
                _output << entry.line_file_name << "(" << entry.line_number << ") : " << name << "\n";
            }

            void on_dbghelp_error(const char*, u32, u64) override {}

          private:
            std::mutex _mutex;
            const char* _start_text = "";
            bool _started = false;
            bool _stopped = false;
            std::ostringstream _output;
        };
    } // namespace

    std::string get_stack_trace_text()
    {
        static win32_stack_walker walker;
        return walker.walk();
    }
} // namespace velk
