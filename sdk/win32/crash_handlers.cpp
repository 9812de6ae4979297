#include "sdk/win32/crash_handlers.h"

#include <signal.h>
#include <ucontext.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace velk::sdk
{
    namespace
    {
        constexpr int crash_fault_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
        constexpr std::size_t crash_fault_signal_count = std::size(crash_fault_signals);

        std::atomic<unhandled_exception_filter> installed_exception_filter{nullptr};
        std::atomic<abort_signal_handler> installed_abort_handler{nullptr};
        std::atomic<invalid_parameter_handler> installed_invalid_parameter_handler{nullptr};
        std::atomic<std::uint32_t> current_error_mode{0};

        struct sigaction previous_fault_actions[crash_fault_signal_count];
        struct sigaction previous_abort_action;

        // Large enough for the handlers below and what the filter does.
        alignas(16) std::byte crash_signal_stack[64 * 1024];

        void fill_thread_context(thread_context& context, const ucontext_t& user_context)
        {
            std::memset(&context, 0, sizeof(context));
            const greg_t* registers = user_context.uc_mcontext.gregs;
            context.context_flags = context_full;
            context.rax = static_cast<std::uint64_t>(registers[REG_RAX]);
            context.rcx = static_cast<std::uint64_t>(registers[REG_RCX]);
            context.rdx = static_cast<std::uint64_t>(registers[REG_RDX]);
            context.rbx = static_cast<std::uint64_t>(registers[REG_RBX]);
            context.rsp = static_cast<std::uint64_t>(registers[REG_RSP]);
            context.rbp = static_cast<std::uint64_t>(registers[REG_RBP]);
            context.rsi = static_cast<std::uint64_t>(registers[REG_RSI]);
            context.rdi = static_cast<std::uint64_t>(registers[REG_RDI]);
            context.r8 = static_cast<std::uint64_t>(registers[REG_R8]);
            context.r9 = static_cast<std::uint64_t>(registers[REG_R9]);
            context.r10 = static_cast<std::uint64_t>(registers[REG_R10]);
            context.r11 = static_cast<std::uint64_t>(registers[REG_R11]);
            context.r12 = static_cast<std::uint64_t>(registers[REG_R12]);
            context.r13 = static_cast<std::uint64_t>(registers[REG_R13]);
            context.r14 = static_cast<std::uint64_t>(registers[REG_R14]);
            context.r15 = static_cast<std::uint64_t>(registers[REG_R15]);
            context.rip = static_cast<std::uint64_t>(registers[REG_RIP]);
            context.e_flags = static_cast<std::uint32_t>(registers[REG_EFL]);
            // cs, gs and fs packed into 16 bits each, ss above them.
            const auto selectors = static_cast<std::uint64_t>(registers[REG_CSGSFS]);
            context.seg_cs = static_cast<std::uint16_t>(selectors);
            context.seg_gs = static_cast<std::uint16_t>(selectors >> 16);
            context.seg_fs = static_cast<std::uint16_t>(selectors >> 32);
            context.seg_ss = static_cast<std::uint16_t>(selectors >> 48);
            if (user_context.uc_mcontext.fpregs != nullptr)
            {
                // The kernel's floating-point state starts with the FXSAVE image.
                static_assert(sizeof(*user_context.uc_mcontext.fpregs) == sizeof(context.float_save));
                std::memcpy(context.float_save, user_context.uc_mcontext.fpregs, sizeof(context.float_save));
                context.mx_csr = user_context.uc_mcontext.fpregs->mxcsr;
            }
        }

        std::uint32_t get_fault_exception_code(int signal_number, int signal_code)
        {
            switch (signal_number)
            {
            case SIGBUS:
                return exception_codes::in_page_error;
            case SIGILL:
                return signal_code == ILL_PRVOPC || signal_code == ILL_PRVREG ? exception_codes::privileged_instruction
                                                                              : exception_codes::illegal_instruction;
            case SIGFPE:
                switch (signal_code)
                {
                case FPE_INTDIV:
                    return exception_codes::integer_divide_by_zero;
                case FPE_INTOVF:
                    return exception_codes::integer_overflow;
                case FPE_FLTDIV:
                    return exception_codes::float_divide_by_zero;
                case FPE_FLTOVF:
                    return exception_codes::float_overflow;
                case FPE_FLTUND:
                    return exception_codes::float_underflow;
                case FPE_FLTRES:
                    return exception_codes::float_inexact_result;
                default:
                    return exception_codes::float_invalid_operation;
                }
            default:
                return exception_codes::access_violation;
            }
        }

        void on_crash_fault_signal(int signal_number, siginfo_t* info, void* user_context_pointer)
        {
            static thread_context context;
            static exception_record record;
            const auto& user_context = *static_cast<const ucontext_t*>(user_context_pointer);
            fill_thread_context(context, user_context);

            std::memset(&record, 0, sizeof(record));
            record.code = get_fault_exception_code(signal_number, info->si_code);
            record.address = context.rip;
            if (signal_number == SIGSEGV || signal_number == SIGBUS)
            {
                // Read (0) or write (1), then the address that was accessed;
                // bit 1 of the page-fault error code marks a write.
                constexpr greg_t page_fault_write_bit = 2;
                record.parameter_count = 2;
                record.information[0] = (user_context.uc_mcontext.gregs[REG_ERR] & page_fault_write_bit) != 0 ? 1 : 0;
                record.information[1] = reinterpret_cast<std::uintptr_t>(info->si_addr);
            }

            if (const unhandled_exception_filter filter = installed_exception_filter.load())
            {
                filter(exception_pointers{&record, &context});
            }
            // End as the signal's default action would: the handler was reset
            // on entry, and the signal raised here arrives once it returns.
            ::raise(signal_number);
        }

        void on_crash_abort_signal(int signal_number)
        {
            if (const abort_signal_handler handler = installed_abort_handler.load())
            {
                handler(signal_number);
            }
        }

        void give_thread_crash_signal_stack()
        {
            stack_t stack{};
            stack.ss_sp = crash_signal_stack;
            stack.ss_size = sizeof(crash_signal_stack);
            ::sigaltstack(&stack, nullptr);
        }
    } // namespace

    unhandled_exception_filter set_unhandled_exception_filter(unhandled_exception_filter filter)
    {
        const unhandled_exception_filter previous = installed_exception_filter.exchange(filter);
        if (filter != nullptr && previous == nullptr)
        {
            give_thread_crash_signal_stack();
            struct sigaction action
            {
            };
            action.sa_sigaction = &on_crash_fault_signal;
            action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
            sigemptyset(&action.sa_mask);
            for (std::size_t i = 0; i < crash_fault_signal_count; ++i)
            {
                ::sigaction(crash_fault_signals[i], &action, &previous_fault_actions[i]);
            }
        }
        else if (filter == nullptr && previous != nullptr)
        {
            for (std::size_t i = 0; i < crash_fault_signal_count; ++i)
            {
                ::sigaction(crash_fault_signals[i], &previous_fault_actions[i], nullptr);
            }
        }
        return previous;
    }

    abort_signal_handler set_abort_signal_handler(abort_signal_handler handler)
    {
        const abort_signal_handler previous = installed_abort_handler.exchange(handler);
        if (handler != nullptr && previous == nullptr)
        {
            struct sigaction action
            {
            };
            action.sa_handler = &on_crash_abort_signal;
            action.sa_flags = SA_ONSTACK;
            sigemptyset(&action.sa_mask);
            ::sigaction(SIGABRT, &action, &previous_abort_action);
        }
        else if (handler == nullptr && previous != nullptr)
        {
            ::sigaction(SIGABRT, &previous_abort_action, nullptr);
        }
        return previous;
    }

    invalid_parameter_handler set_invalid_parameter_handler(invalid_parameter_handler handler)
    {
        return installed_invalid_parameter_handler.exchange(handler);
    }

    void report_invalid_parameter(const char16_t* expression, const char16_t* function, const char16_t* file,
                                  std::uint32_t line)
    {
        if (const invalid_parameter_handler handler = installed_invalid_parameter_handler.load())
        {
            handler(expression, function, file, line, 0);
            return;
        }
        std::abort();
    }

    std::uint32_t set_error_mode(std::uint32_t mode)
    {
        return current_error_mode.exchange(mode);
    }

    std::uint32_t get_error_mode()
    {
        return current_error_mode.load();
    }

    void capture_context(thread_context& context)
    {
        ucontext_t user_context;
        ::getcontext(&user_context);
        fill_thread_context(context, user_context);
    }
} // namespace velk::sdk
