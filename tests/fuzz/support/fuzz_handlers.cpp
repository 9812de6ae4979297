#include "tests/fuzz/support/fuzz_handlers.h"

#include "engine/utility/assert.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velk::fuzzing
{
    namespace
    {
        // Inputs run one at a time on one thread.
        std::vector<std::string_view>& get_expected_alert_prefixes()
        {
            static std::vector<std::string_view> prefixes;
            return prefixes;
        }

        [[noreturn]] void report_finding(const char* kind, const char* source_path, u32 line, const char* text)
        {
            std::fprintf(stderr, "fuzz finding: %s at %s:%u: %s\n", kind, source_path, line, text);
            std::fflush(stderr);
            std::abort();
        }
    } // namespace

    void install_finding_handlers()
    {
        get_assert_failed_handler() = [](const char* source_path, u32 line, const char* expression, const char*) {
            report_finding("assertion", source_path, line, expression);
            return error_handler_result::skip;
        };
        get_alert_handler() = [](const char* source_path, u32 line, const char* message, const char*) {
            const std::string_view text(message);
            for (const std::string_view prefix : get_expected_alert_prefixes())
            {
                if (text.starts_with(prefix))
                {
                    return error_handler_result::skip;
                }
            }
            report_finding("alert", source_path, line, message);
            return error_handler_result::skip;
        };
        get_log_handler() = [](const char*, u32, std::string_view) {};
    }

    expected_alerts::expected_alerts(std::initializer_list<std::string_view> prefixes)
    {
        get_expected_alert_prefixes().assign(prefixes.begin(), prefixes.end());
    }

    expected_alerts::~expected_alerts()
    {
        get_expected_alert_prefixes().clear();
    }
} // namespace velk::fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velk::fuzzing::install_finding_handlers();
    return 0;
}
