#include "engine/utility/win32_clipboard.h"
#include "sdk/win32/clipboard.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        const sdk::window_handle main_window = static_cast<sdk::window_handle>(1);
        const sdk::window_handle other_window = static_cast<sdk::window_handle>(2);

        // The clipboard's owner is set once per process; tests share one
        // process when the test program runs on its own.
        class win32_clipboard_test : public ::testing::Test
        {
          protected:
            void SetUp() override
            {
                handler_recorder once;
                win32_clipboard::initialize(main_window);
            }
        };

        // Puts raw data on the clipboard as another program would.
        void put_data(sdk::clipboard_format format, const void* bytes, std::size_t size)
        {
            ASSERT_TRUE(sdk::open_clipboard(other_window));
            ASSERT_TRUE(sdk::empty_clipboard());
            const sdk::global_memory memory = sdk::global_alloc(size);
            std::memcpy(sdk::global_lock(memory), bytes, size);
            sdk::global_unlock(memory);
            ASSERT_EQ(sdk::set_clipboard_data(format, memory), memory);
            ASSERT_TRUE(sdk::close_clipboard());
        }
    } // namespace

    TEST_F(win32_clipboard_test, text_comes_back_unchanged_and_the_log_gives_only_its_length)
    {
        // A surrogate pair (outside the basic plane) and a character that is
        // two bytes in UTF-8.
        const std::u16string text = u"pass\u00e9 \U0001F600";
        handler_recorder recorder(error_handler_result::skip, true);
        win32_clipboard::set_text(text);
        EXPECT_EQ(win32_clipboard::get_text(), text);
        EXPECT_EQ(recorder.log_texts(), (std::vector<std::string>{"win32_clipboard::set_text : 8 characters",
                                                                  "get_clipboard_text: 8 characters"}));
    }

    TEST_F(win32_clipboard_test, empty_text_leaves_the_clipboard_empty)
    {
        win32_clipboard::set_text(u"something");
        win32_clipboard::set_text(u"");
        ASSERT_TRUE(sdk::open_clipboard(other_window));
        EXPECT_EQ(sdk::get_clipboard_data(sdk::clipboard_format::unicode_text), nullptr);
        EXPECT_EQ(sdk::get_last_error(), 0u);
        ASSERT_TRUE(sdk::close_clipboard());

        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_EQ(win32_clipboard::get_text(), u"");
        EXPECT_TRUE(recorder.log_texts().empty());
    }

    TEST_F(win32_clipboard_test, an_image_on_the_clipboard_gives_no_text_and_no_log_line)
    {
        const unsigned char pixels[4] = {1, 2, 3, 4};
        put_data(sdk::clipboard_format::bitmap, pixels, sizeof(pixels));
        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_EQ(win32_clipboard::get_text(), u"");
        EXPECT_TRUE(recorder.log_texts().empty());
    }

    TEST_F(win32_clipboard_test, text_without_its_terminator_is_read_to_the_end_of_the_data)
    {
        const char16_t unterminated[3] = {u'a', u'b', u'c'};
        put_data(sdk::clipboard_format::unicode_text, unterminated, sizeof(unterminated));
        EXPECT_EQ(win32_clipboard::get_text(), u"abc");

        const char16_t early_end[4] = {u'a', u'\0', u'c', u'\0'};
        put_data(sdk::clipboard_format::unicode_text, early_end, sizeof(early_end));
        EXPECT_EQ(win32_clipboard::get_text(), u"a");
    }

    TEST_F(win32_clipboard_test, a_clipboard_held_open_elsewhere_is_alerted)
    {
        win32_clipboard::set_text(u"kept");
        ASSERT_TRUE(sdk::open_clipboard(other_window));
        {
            handler_recorder recorder;
            win32_clipboard::set_text(u"lost");
            EXPECT_EQ(win32_clipboard::get_text(), u"");
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{"OpenClipboard() failed. Access is denied. error_code=0x5",
                                                "OpenClipboard() failed. Access is denied. error_code=0x5"}));
        }
        ASSERT_TRUE(sdk::close_clipboard());
        EXPECT_EQ(win32_clipboard::get_text(), u"kept");
    }

    TEST_F(win32_clipboard_test, initialize_is_once)
    {
        handler_recorder recorder;
        win32_clipboard::initialize(main_window);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"s_clipboard_hwnd == nullptr"});
    }
} // namespace velk
