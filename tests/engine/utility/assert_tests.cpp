#include "engine/platforms/win32/format_hresult_message.h"
#include "engine/utility/assert.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // Takes every handler out of its slot for the life of the scope.
        struct no_handlers
        {
            no_handlers() : _assert(get_assert_failed_handler()), _alert(get_alert_handler()), _log(get_log_handler())
            {
                get_assert_failed_handler() = {};
                get_alert_handler() = {};
                get_log_handler() = {};
            }
            ~no_handlers()
            {
                get_assert_failed_handler() = _assert;
                get_alert_handler() = _alert;
                get_log_handler() = _log;
            }
            assert_failed_handler _assert;
            alert_handler _alert;
            log_handler _log;
        };
    } // namespace

    TEST(assert_handlers, fallbacks_without_installed_handlers)
    {
        const no_handlers scope;
        static const char path[] = "tests/fallbacks";

        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(call_assert_failed_handler(path, 1, "x > 0"));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(call_alert_handler(path, 2, "device lost"));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "device lost\n");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "device lost\n");

        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        call_log_handler(path, 3, "WARNING: something");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "WARNING: something\n");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "WARNING: something\n");
    }

    TEST(assert_handlers, answers_map_to_break_and_ignore)
    {
        static const char path[] = "tests/answers";
        struct answer_case
        {
            u32 answer;
            bool breaks;
            bool ignores;
        };
        const answer_case cases[] = {
            {0, true, false}, {1, true, true}, {2, false, false}, {3, false, true}, {7, false, false}};

        u32 line = 100;
        for (const answer_case& c : cases)
        {
            for (const bool is_alert : {false, true})
            {
                ++line;
                int calls = 0;
                auto handler = [&](const char*, u32, const char*, const char*) {
                    ++calls;
                    return static_cast<error_handler_result>(c.answer);
                };
                handler_recorder recorder; // restores the test's handlers afterwards
                if (is_alert)
                {
                    get_alert_handler() = handler;
                }
                else
                {
                    get_assert_failed_handler() = handler;
                }
                auto call = [&] {
                    ::testing::internal::CaptureStderr();
                    const bool result = is_alert ? call_alert_handler(path, line, "message")
                                                 : call_assert_failed_handler(path, line, "expression");
                    ::testing::internal::GetCapturedStderr();
                    return result;
                };
                SCOPED_TRACE(::testing::Message() << "answer " << c.answer << (is_alert ? " alert" : " assert"));
                EXPECT_EQ(call(), c.breaks);
                EXPECT_EQ(calls, 1);
                const bool second = call();
                if (c.ignores)
                {
                    EXPECT_FALSE(second);
                    EXPECT_EQ(calls, 1) << "an ignored site never reaches the handler";
                }
                else
                {
                    EXPECT_EQ(second, c.breaks);
                    EXPECT_EQ(calls, 2);
                }
            }
        }
    }

    TEST(assert_handlers, assertion_and_alert_sites_are_ignored_separately)
    {
        static const char path[] = "tests/separate_sets";
        handler_recorder recorder(error_handler_result::skip_and_ignore);

        EXPECT_FALSE(call_assert_failed_handler(path, 7, "a"));
        EXPECT_FALSE(call_assert_failed_handler(path, 7, "a"));
        EXPECT_EQ(recorder.asserts().size(), 1u);

        // The same site as an alert still reaches the alert handler once.
        EXPECT_FALSE(call_alert_handler(path, 7, "b"));
        EXPECT_EQ(recorder.alerts().size(), 1u);

        // An ignored alert still writes its message to the debugger output.
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(call_alert_handler(path, 7, "quiet"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quiet\n");
        EXPECT_EQ(recorder.alerts().size(), 1u);

        // Sites compare the path's address, not its characters.
        static const char same_text[] = "tests/separate_sets";
        EXPECT_FALSE(call_assert_failed_handler(same_text, 7, "a"));
        EXPECT_EQ(recorder.asserts().size(), 2u);
    }

    TEST(assert_handlers, ignored_site_holds_for_every_thread)
    {
        static const char path[] = "tests/threads";
        handler_recorder recorder(error_handler_result::debug_break_and_ignore);
        EXPECT_TRUE(call_assert_failed_handler(path, 1, "x"));

        std::atomic<int> breaks = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i)
        {
            threads.emplace_back([&] { breaks += call_assert_failed_handler(path, 1, "x") ? 1 : 0; });
        }
        for (std::thread& t : threads)
        {
            t.join();
        }
        EXPECT_EQ(breaks.load(), 0);
        EXPECT_EQ(recorder.asserts().size(), 1u);
    }

    TEST(assert_handlers, nested_assertion_on_the_same_thread_is_refused_with_a_warning)
    {
        static const char path[] = "tests/recursion";
        handler_recorder recorder(error_handler_result::skip, true);
        bool nested_result = true;
        get_assert_failed_handler() = [&](const char*, u32, const char*, const char*) {
            nested_result = call_assert_failed_handler(path, 2, "nested");
            return error_handler_result::debug_break;
        };
        EXPECT_TRUE(call_assert_failed_handler(path, 1, "outer"));
        EXPECT_FALSE(nested_result);
        std::vector<velk::testing::recorded_report> warnings;
        for (const auto& log : recorder.logs())
        {
            if (log.text.starts_with("WARNING: "))
            {
                warnings.push_back(log);
            }
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, "WARNING: call_assert_failed_handler recursion detected");
        EXPECT_EQ(warnings[0].line, 45u);

        // The counter is back at zero: the next assertion reaches the handler.
        handler_recorder plain;
        call_assert_failed_handler(path, 3, "after");
        EXPECT_EQ(plain.asserts().size(), 1u);
    }

    TEST(assert_handlers, handler_that_clears_its_own_slot_finishes_its_call)
    {
        static const char path[] = "tests/self_clearing";
        handler_recorder recorder;
        int captured = 42;
        int seen = 0;
        get_alert_handler() = [captured, &seen](const char*, u32, const char*, const char*) {
            get_alert_handler() = {};
            seen = captured; // the capture is still alive: the call runs on a copy
            return error_handler_result::skip;
        };
        EXPECT_FALSE(call_alert_handler(path, 1, "m"));
        EXPECT_EQ(seen, 42);
    }

    TEST(assert_handlers, alert_handler_gets_an_empty_stack_text)
    {
        handler_recorder recorder;
        VELK_ALERT("cannot open {} ({})", "file.json", 5);
        const auto alerts = recorder.alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, "cannot open file.json (5)");
        EXPECT_EQ(alerts[0].stack_trace, "");
        EXPECT_EQ(alerts[0].source_path, "tests/engine/utility/assert_tests.cpp");
    }

    TEST(assert_macros, pass_the_condition_text_and_continue_when_answered_skip)
    {
        handler_recorder recorder;
        int _created_object_count = 0;
        VELK_ASSERT(_created_object_count > 0);
        bool reached = true; // execution continued past the assertion
        EXPECT_TRUE(reached);
        EXPECT_FALSE(VELK_CHECK(_created_object_count > 0));
        EXPECT_TRUE(VELK_CHECK(_created_object_count == 0));
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"_created_object_count > 0", "_created_object_count > 0"}));
    }

    TEST(assert_macros, log_formats_with_placeholders)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        VELK_LOG("WARNING: {} of {}", 3, "five");
        EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{"WARNING: 3 of five"});
    }

    TEST(assert_macros_death, break_without_debugger_aborts_after_the_report)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(
            {
                get_assert_failed_handler() = {};
                get_alert_handler() = {};
                VELK_ALERT("fatal report");
            },
            "fatal report");
    }

    TEST(hresult, message_text_and_guarded_call)
    {
        EXPECT_EQ(format_hresult_message(0x80070005u), "Access is denied. error_code=0x80070005");
        EXPECT_EQ(format_hresult_message(0x80004005u), "Unspecified error error_code=0x80004005");
        EXPECT_EQ(format_hresult_message(0x887a0005u), "??? (0x887a0005)");

        handler_recorder recorder;
        auto failing_call = [] { return 0x80004005u; };
        auto succeeding_call = [] { return 0u; };
        EXPECT_EQ(VELK_CHECK_HRESULT(succeeding_call()), 0u);
        EXPECT_TRUE(recorder.alerts().empty());
        EXPECT_EQ(VELK_CHECK_HRESULT(failing_call()), 0x80004005u);
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{
                      "FAILED(failing_call()). hr=80004005 msg=Unspecified error error_code=0x80004005"});
    }
} // namespace velk
