#include "engine/debugging/win32_stack_trace.h"
#include "engine/utility/assert.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <thread>

namespace velk
{
    namespace
    {
        [[gnu::noinline]] void function_that_asserts_for_the_stack_test(int value)
        {
            VELK_ASSERT(value > 100);
            asm volatile(""); // keeps the call from becoming a tail call
        }

        std::string first_line(const std::string& text)
        {
            return text.substr(0, text.find('\n'));
        }
    } // namespace

    TEST(stack_trace, first_line_names_the_function_that_asserted)
    {
        velk::testing::handler_recorder recorder;
        function_that_asserts_for_the_stack_test(1);
        const auto asserts = recorder.asserts();
        ASSERT_EQ(asserts.size(), 1u);
        const std::string& text = asserts[0].stack_trace;
        ASSERT_FALSE(text.empty());
        EXPECT_NE(first_line(text).find("function_that_asserts_for_the_stack_test"), std::string::npos) << text;
        EXPECT_NE(first_line(text).find("stack_trace_tests.cpp("), std::string::npos) << text;
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find("call_assert_failed_handler"), std::string::npos) << text;
        EXPECT_EQ(text.find("\nmain"), std::string::npos) << "the entry function is left out";
    }

    TEST(stack_trace, text_is_empty_outside_an_assertion)
    {
        EXPECT_EQ(get_stack_trace_text(), "");
    }

    TEST(stack_trace, concurrent_assertions_get_complete_texts_and_stop_at_the_thread_start)
    {
        velk::testing::handler_recorder recorder;
        std::thread a([] { function_that_asserts_for_the_stack_test(2); });
        std::thread b([] { function_that_asserts_for_the_stack_test(3); });
        a.join();
        b.join();
        const auto asserts = recorder.asserts();
        ASSERT_EQ(asserts.size(), 2u);
        for (const auto& report : asserts)
        {
            EXPECT_NE(first_line(report.stack_trace).find("function_that_asserts_for_the_stack_test"),
                      std::string::npos);
            EXPECT_EQ(
                report.stack_trace.find("function_that_asserts_for_the_stack_test", report.stack_trace.find('\n')),
                std::string::npos)
                << "one walk per text, never mixed";
            EXPECT_EQ(report.stack_trace.find("_State_impl"), std::string::npos) << report.stack_trace;
        }
    }
} // namespace velk
