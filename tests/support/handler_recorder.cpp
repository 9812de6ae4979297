#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk::testing
{
    void install_failing_handlers()
    {
        get_assert_failed_handler() = [](const char* path, u32 line, const char* expression, const char*) {
            ADD_FAILURE() << "unexpected assertion \"" << expression << "\" at " << path << ":" << line;
            return error_handler_result::skip;
        };
        get_alert_handler() = [](const char* path, u32 line, const char* message, const char*) {
            ADD_FAILURE() << "unexpected alert \"" << message << "\" at " << path << ":" << line;
            return error_handler_result::skip;
        };
    }

    void remove_handlers()
    {
        get_assert_failed_handler() = {};
        get_alert_handler() = {};
        get_log_handler() = {};
    }

    handler_recorder::handler_recorder(error_handler_result answer, bool record_logs)
        : _previous_assert(get_assert_failed_handler()), _previous_alert(get_alert_handler()),
          _previous_log(get_log_handler())
    {
        get_assert_failed_handler() = [this, answer](const char* path, u32 line, const char* text, const char* stack) {
            std::lock_guard lock(_mutex);
            _asserts.push_back({path, line, text, stack});
            return answer;
        };
        get_alert_handler() = [this, answer](const char* path, u32 line, const char* text, const char* stack) {
            std::lock_guard lock(_mutex);
            _alerts.push_back({path, line, text, stack});
            return answer;
        };
        if (record_logs)
        {
            get_log_handler() = [this](const char* path, u32 line, std::string_view text) {
                std::lock_guard lock(_mutex);
                _logs.push_back({path, line, std::string(text), {}});
            };
        }
    }

    handler_recorder::~handler_recorder()
    {
        get_assert_failed_handler() = _previous_assert;
        get_alert_handler() = _previous_alert;
        get_log_handler() = _previous_log;
    }

    namespace
    {
        std::vector<std::string> texts_of(const std::vector<recorded_report>& reports)
        {
            std::vector<std::string> texts;
            texts.reserve(reports.size());
            for (const recorded_report& report : reports)
            {
                texts.push_back(report.text);
            }
            return texts;
        }
    } // namespace

    std::vector<recorded_report> handler_recorder::asserts() const
    {
        std::lock_guard lock(_mutex);
        return _asserts;
    }

    std::vector<recorded_report> handler_recorder::alerts() const
    {
        std::lock_guard lock(_mutex);
        return _alerts;
    }

    std::vector<recorded_report> handler_recorder::logs() const
    {
        std::lock_guard lock(_mutex);
        return _logs;
    }

    std::vector<std::string> handler_recorder::assert_texts() const
    {
        return texts_of(asserts());
    }

    std::vector<std::string> handler_recorder::alert_texts() const
    {
        return texts_of(alerts());
    }

    std::vector<std::string> handler_recorder::log_texts() const
    {
        return texts_of(logs());
    }

    void handler_recorder::clear()
    {
        std::lock_guard lock(_mutex);
        _asserts.clear();
        _alerts.clear();
        _logs.clear();
    }
} // namespace velk::testing
