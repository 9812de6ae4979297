#pragma once

#include "engine/utility/integer_types.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace velk
{
    // The answer of an installed assertion or alert handler.
    enum class error_handler_result : u32
    {
        debug_break = 0,
        debug_break_and_ignore = 1,
        skip = 2,
        skip_and_ignore = 3,
    };

    using assert_failed_handler = std::function<error_handler_result(const char* source_path, u32 line,
                                                                     const char* expression, const char* stack_trace)>;
    using alert_handler = assert_failed_handler;
    // A log message is passed whole, with its length: formatted text may hold
    // any byte, a zero byte included.
    using log_handler = std::function<void(const char* source_path, u32 line, std::string_view message)>;

    // One assertion or alert line of one source file. Sites compare the address
    // of the path text, never its characters.
    struct error_site
    {
        u32 line = 0;
        const char* source_path = nullptr;

        friend bool operator==(const error_site&, const error_site&) = default;
    };

    struct error_site_hash
    {
        std::size_t operator()(const error_site& site) const noexcept;
    };

    class error_site_set;

    // The process-wide handler slots, empty until the application fills them.
    assert_failed_handler& get_assert_failed_handler();
    alert_handler& get_alert_handler();
    log_handler& get_log_handler();

    // The process-wide sets of sites that were answered "ignore". Only ever grow.
    error_site_set& get_assert_ignored_sites();
    error_site_set& get_alert_ignored_sites();

    bool is_site_ignored(const error_site_set& set, const error_site& site);

    // True means that the caller breaks into the debugger.
    bool call_assert_failed_handler(const char* source_path, u32 line, const char* expression);
    bool call_alert_handler(const char* source_path, u32 line, const char* message);
    void call_log_handler(const char* source_path, u32 line, std::string_view message);

    // Called by the macros below when a handler asked to break.
    void break_into_debugger();

    namespace detail
    {
        template <typename... Args>
        void alert(const char* source_path, u32 line, fmt::format_string<Args...> format, Args&&... args)
        {
            const std::string message = fmt::format(format, std::forward<Args>(args)...);
            if (call_alert_handler(source_path, line, message.c_str()))
            {
                break_into_debugger();
            }
        }

        template <typename... Args>
        void log(const char* source_path, u32 line, fmt::format_string<Args...> format, Args&&... args)
        {
            const std::string message = fmt::format(format, std::forward<Args>(args)...);
            call_log_handler(source_path, line, message);
        }
    } // namespace detail
} // namespace velk

// The source path of the calling code, relative to the project root.
#define VELK_SOURCE_PATH __FILE__

// Asserts a condition. Active in every build. On failure the handler gets the
// condition's source text exactly as written; when it answers "continue" the
// statement after the assertion runs.
#define VELK_ASSERT(expression)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(expression)) [[unlikely]]                                                                                \
        {                                                                                                              \
            if (::velk::call_assert_failed_handler(VELK_SOURCE_PATH, static_cast<::velk::u32>(__LINE__), #expression)) \
            {                                                                                                          \
                ::velk::break_into_debugger();                                                                         \
            }                                                                                                          \
        }                                                                                                              \
    } while (false)

// The expression form: asserts like VELK_ASSERT and yields whether the
// condition held, so that code can refuse an operation whose precondition
// failed even when the handler answered "continue":
//     if (!VELK_CHECK(index < size)) return;
#define VELK_CHECK(expression)                                                                                         \
    (static_cast<bool>(expression) ||                                                                                  \
     (::velk::call_assert_failed_handler(VELK_SOURCE_PATH, static_cast<::velk::u32>(__LINE__), #expression)            \
          ? (::velk::break_into_debugger(), false)                                                                     \
          : false))

// A recoverable failure that a developer must see; the caller goes on with its
// failure path.
#define VELK_ALERT(...) ::velk::detail::alert(VELK_SOURCE_PATH, static_cast<::velk::u32>(__LINE__), __VA_ARGS__)

// One line of the log; warnings begin with "WARNING: ".
#define VELK_LOG(...) ::velk::detail::log(VELK_SOURCE_PATH, static_cast<::velk::u32>(__LINE__), __VA_ARGS__)
