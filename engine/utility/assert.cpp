#include "engine/utility/assert.h"

#include "engine/debugging/win32_stack_trace.h"
#include "engine/utility/hash_combine.h"
#include "sdk/win32/debugger.h"

#include <oneapi/tbb/concurrent_unordered_set.h>

#include <cstdio>
#include <cstring>

namespace velk
{
    class error_site_set : public tbb::concurrent_unordered_set<error_site, error_site_hash>
    {
    };

    namespace
    {
        constexpr const char* assert_source_path = "engine/utility/assert";
        constexpr u32 recursion_warning_line = 45;

        thread_local u32 assert_recursion_count = 0;

        // 64-bit FNV-1a over the bytes of a value in memory order.
        template <typename T> u64 fnv1a_of_bytes(const T& value)
        {
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            u64 hash = 0xcbf29ce484222325ull;
            for (unsigned char byte : bytes)
            {
                hash ^= byte;
                hash *= 0x100000001b3ull;
            }
            return hash;
        }

        bool map_answer(error_handler_result answer, error_site_set& ignored, const error_site& site)
        {
            switch (answer)
            {
            case error_handler_result::debug_break:
                return true;
            case error_handler_result::debug_break_and_ignore:
                ignored.insert(site);
                return true;
            case error_handler_result::skip:
                return false;
            case error_handler_result::skip_and_ignore:
                ignored.insert(site);
                return false;
            }
            // Any other value is taken as skip.
            return false;
        }

        void print_to_stdout_and_debugger(std::string_view message)
        {
            std::fwrite(message.data(), 1, message.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            // The debugger output takes text up to its first zero byte.
            const std::string line = fmt::format("{}\n", message);
            sdk::output_debug_string(line.c_str());
        }

        // Decrements the thread's recursion counter on every way out.
        struct recursion_scope
        {
            recursion_scope() { ++assert_recursion_count; }
            ~recursion_scope() { --assert_recursion_count; }
            recursion_scope(const recursion_scope&) = delete;
            recursion_scope& operator=(const recursion_scope&) = delete;
        };
    } // namespace

    std::size_t error_site_hash::operator()(const error_site& site) const noexcept
    {
        u64 seed = 0;
        hash_combine(seed, fnv1a_of_bytes(site.source_path));
        hash_combine(seed, fnv1a_of_bytes(site.line));
        return static_cast<std::size_t>(seed);
    }

    assert_failed_handler& get_assert_failed_handler()
    {
        static assert_failed_handler handler;
        return handler;
    }

    alert_handler& get_alert_handler()
    {
        static alert_handler handler;
        return handler;
    }

    log_handler& get_log_handler()
    {
        static log_handler handler;
        return handler;
    }

    error_site_set& get_assert_ignored_sites()
    {
        static error_site_set sites;
        return sites;
    }

    error_site_set& get_alert_ignored_sites()
    {
        static error_site_set sites;
        return sites;
    }

    bool is_site_ignored(const error_site_set& set, const error_site& site)
    {
        return set.find(site) != set.end();
    }

    bool call_assert_failed_handler(const char* source_path, u32 line, const char* expression)
    {
        if (assert_recursion_count != 0)
        {
            call_log_handler(assert_source_path, recursion_warning_line,
                             "WARNING: call_assert_failed_handler recursion detected");
            return false;
        }
        const recursion_scope scope;

        const error_site site{line, source_path};
        error_site_set& ignored = get_assert_ignored_sites();
        if (is_site_ignored(ignored, site))
        {
            return false;
        }

        const assert_failed_handler handler = get_assert_failed_handler();
        if (!handler)
        {
            return true;
        }
        const std::string stack_trace = get_stack_trace_text();
        return map_answer(handler(source_path, line, expression, stack_trace.c_str()), ignored, site);
    }

    bool call_alert_handler(const char* source_path, u32 line, const char* message)
    {
        const error_site site{line, source_path};
        error_site_set& ignored = get_alert_ignored_sites();
        if (is_site_ignored(ignored, site))
        {
            sdk::output_debug_string(message);
            sdk::output_debug_string("\n");
            return false;
        }

        const alert_handler handler = get_alert_handler();
        if (!handler)
        {
            print_to_stdout_and_debugger(message);
            return true;
        }
        return map_answer(handler(source_path, line, message, ""), ignored, site);
    }

    void call_log_handler(const char* source_path, u32 line, std::string_view message)
    {
        const log_handler handler = get_log_handler();
        if (handler)
        {
            handler(source_path, line, message);
            return;
        }
        print_to_stdout_and_debugger(message);
    }

    void break_into_debugger()
    {
        sdk::debug_break();
    }
} // namespace velk
