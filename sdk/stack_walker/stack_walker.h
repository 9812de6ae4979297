#pragma once

#include <cstdint>
#include <string>

namespace velk::sdk
{
    // Stand-in for a stack walker over the platform's debug-help library.
    // A subclass overrides the callbacks it cares about; show_callstack walks
    // the calling thread's stack from the innermost frame outward and reports
    // each frame, with its function name, source file and line where the
    // debug information has them.
    enum class callstack_entry_type
    {
        first,
        next,
        last,
    };

    struct callstack_entry
    {
        std::uintptr_t offset = 0;
        std::string name;                  // the symbol's name as stored (may be mangled)
        std::string undecorated_full_name; // the demangled, fully qualified name
        std::string line_file_name;
        std::uint32_t line_number = 0;
    };

    class stack_walker
    {
      public:
        stack_walker() = default;
        virtual ~stack_walker() = default;

        stack_walker(const stack_walker&) = delete;
        stack_walker& operator=(const stack_walker&) = delete;

        // Walks the stack of the calling thread. Symbols are initialised on the
        // first walk (on_sym_init). Returns false when no walk was possible.
        bool show_callstack();

      protected:
        virtual void on_sym_init(const char* search_path, std::uint32_t symbol_options, const char* user_name);
        virtual void on_load_module(const char* image, const char* module, std::uint64_t base_address,
                                    std::uint32_t size);
        virtual void on_callstack_entry(callstack_entry_type type, const callstack_entry& entry);
        virtual void on_dbghelp_error(const char* function, std::uint32_t error, std::uint64_t address);
        virtual void on_output(const char* text);

      private:
        friend struct stack_walker_access;
        bool _symbols_initialized = false;
    };
} // namespace velk::sdk
