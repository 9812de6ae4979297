#pragma once

#include <cstddef>
#include <cstdint>

// Stand-in for what Win32 and its C runtime give a program to see its own
// crash: the x64 thread context and exception record, the unhandled-exception
// filter, the error mode, the runtime's abort-signal and invalid-parameter
// handlers, and capturing the calling thread's context. Here the filter runs
// from signal handlers installed with sigaction for the fault signals
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL), the abort handler from one for SIGABRT.

namespace velk::sdk
{
    // The x64 thread context in the platform's layout (1232 bytes). Here the
    // general registers, the instruction pointer, the flags, the segment
    // selectors, MXCSR and the 512-byte FXSAVE area are filled; the debug
    // registers, vector registers and branch records stay 0.
    struct alignas(16) thread_context
    {
        std::uint64_t home_parameters[6];
        std::uint32_t context_flags;
        std::uint32_t mx_csr;
        std::uint16_t seg_cs;
        std::uint16_t seg_ds;
        std::uint16_t seg_es;
        std::uint16_t seg_fs;
        std::uint16_t seg_gs;
        std::uint16_t seg_ss;
        std::uint32_t e_flags;
        std::uint64_t debug_registers[6];
        std::uint64_t rax;
        std::uint64_t rcx;
        std::uint64_t rdx;
        std::uint64_t rbx;
        std::uint64_t rsp;
        std::uint64_t rbp;
        std::uint64_t rsi;
        std::uint64_t rdi;
        std::uint64_t r8;
        std::uint64_t r9;
        std::uint64_t r10;
        std::uint64_t r11;
        std::uint64_t r12;
        std::uint64_t r13;
        std::uint64_t r14;
        std::uint64_t r15;
        std::uint64_t rip;
        std::byte float_save[512];
        std::byte vector_registers[26 * 16];
        std::uint64_t vector_control;
        std::uint64_t debug_control;
        std::uint64_t last_branch_to_rip;
        std::uint64_t last_branch_from_rip;
        std::uint64_t last_exception_to_rip;
        std::uint64_t last_exception_from_rip;
    };
    static_assert(sizeof(thread_context) == 1232);

    // The amd64 context whose control, integer, segment and floating-point parts are set.
    inline constexpr std::uint32_t context_full = 0x0010000F;

    // The x64 exception record in the platform's layout (152 bytes).
    struct exception_record
    {
        std::uint32_t code;
        std::uint32_t flags;
        std::uint64_t nested_record;
        std::uint64_t address;
        std::uint32_t parameter_count;
        std::uint32_t padding;
        std::uint64_t information[15];
    };
    static_assert(sizeof(exception_record) == 152);

    namespace exception_codes
    {
        inline constexpr std::uint32_t access_violation = 0xC0000005;
        inline constexpr std::uint32_t in_page_error = 0xC0000006;
        inline constexpr std::uint32_t illegal_instruction = 0xC000001D;
        inline constexpr std::uint32_t float_divide_by_zero = 0xC000008E;
        inline constexpr std::uint32_t float_inexact_result = 0xC000008F;
        inline constexpr std::uint32_t float_invalid_operation = 0xC0000090;
        inline constexpr std::uint32_t float_overflow = 0xC0000091;
        inline constexpr std::uint32_t float_underflow = 0xC0000093;
        inline constexpr std::uint32_t integer_divide_by_zero = 0xC0000094;
        inline constexpr std::uint32_t integer_overflow = 0xC0000095;
        inline constexpr std::uint32_t privileged_instruction = 0xC0000096;
    } // namespace exception_codes

    struct exception_pointers
    {
        const exception_record* record;
        const thread_context* context;
    };

    // Called on the crashing thread, inside the signal handler; the process
    // ends by the signal when it returns.
    using unhandled_exception_filter = void (*)(const exception_pointers& exception);
    // Called with the signal number on the thread that aborted.
    using abort_signal_handler = void (*)(int signal_number);
    // The runtime's report of a bad argument to one of its functions.
    using invalid_parameter_handler = void (*)(const char16_t* expression, const char16_t* function,
                                               const char16_t* file, std::uint32_t line, std::uintptr_t reserved);

    // Installs the filter (none removes it) and returns the previous one. The
    // calling thread gets an alternate signal stack, so that a stack overflow
    // on it still reaches the filter.
    unhandled_exception_filter set_unhandled_exception_filter(unhandled_exception_filter filter);
    abort_signal_handler set_abort_signal_handler(abort_signal_handler handler);
    invalid_parameter_handler set_invalid_parameter_handler(invalid_parameter_handler handler);
    // What the runtime does on a bad argument: calls the installed handler;
    // without one it aborts. Nothing in this runtime calls it; a test plays the runtime.
    void report_invalid_parameter(const char16_t* expression, const char16_t* function, const char16_t* file,
                                  std::uint32_t line);

    namespace error_modes
    {
        inline constexpr std::uint32_t fail_critical_errors = 0x0001;
        inline constexpr std::uint32_t no_fault_error_box = 0x0002;
    } // namespace error_modes

    // Remembers the mode (no system boxes are shown here anyway) and returns the previous one.
    std::uint32_t set_error_mode(std::uint32_t mode);
    std::uint32_t get_error_mode();

    // The calling thread's registers at the call. Safe in a signal handler.
    void capture_context(thread_context& context);
} // namespace velk::sdk
