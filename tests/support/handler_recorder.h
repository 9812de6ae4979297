#pragma once

#include "engine/utility/assert.h"

#include <mutex>
#include <string>
#include <vector>

namespace velk::testing
{
    // Installs assertion and alert handlers that report a test failure and
    // answer "skip".
    void install_failing_handlers();
    void remove_handlers();

    struct recorded_report
    {
        std::string source_path;
        u32 line = 0;
        std::string text;
        std::string stack_trace;
    };

    // While alive, records every assertion, alert and (optionally) log line
    // and answers with the given result; restores the previous handlers when
    // it goes out of scope.
    class handler_recorder
    {
      public:
        explicit handler_recorder(error_handler_result answer = error_handler_result::skip, bool record_logs = false);
        ~handler_recorder();

        handler_recorder(const handler_recorder&) = delete;
        handler_recorder& operator=(const handler_recorder&) = delete;

        std::vector<recorded_report> asserts() const;
        std::vector<recorded_report> alerts() const;
        std::vector<recorded_report> logs() const;

        // The expression texts of the recorded assertions, in order.
        std::vector<std::string> assert_texts() const;
        std::vector<std::string> alert_texts() const;
        std::vector<std::string> log_texts() const;
        void clear();

      private:
        mutable std::mutex _mutex;
        std::vector<recorded_report> _asserts;
        std::vector<recorded_report> _alerts;
        std::vector<recorded_report> _logs;
        assert_failed_handler _previous_assert;
        alert_handler _previous_alert;
        log_handler _previous_log;
    };
} // namespace velk::testing
