#include "win32_game_client/error_dialog.h"

#include "app_output_fixture.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using error_dialog_test = velk::testing::app_output_test;
        using sdk::dialog_user_action;
        using sdk::window_rect;

        // The dialog as the headless window system first shows it: a client
        // area of 716 by 494 pixels inside a window of 732 by 533.
        constexpr window_rect first_dialog_window{0, 0, 732, 533};
        constexpr window_rect first_dialog_text_box{11, 11, 705, 437};
        constexpr window_rect first_dialog_break{602, 445, 705, 483};
        constexpr window_rect first_dialog_skip{494, 445, 597, 483};
        constexpr window_rect first_dialog_skip_all{386, 445, 489, 483};

        const sdk::dialog_control_record* find_error_dialog_control(const sdk::dialog_record& dialog, u32 id)
        {
            for (const sdk::dialog_control_record& control : dialog.controls)
            {
                if (control.id == id)
                {
                    return &control;
                }
            }
            return nullptr;
        }

        void expect_error_dialog_controls(const sdk::dialog_record& dialog, const window_rect& text_box,
                                          const window_rect& break_, const window_rect& skip,
                                          const window_rect& skip_all)
        {
            EXPECT_EQ(find_error_dialog_control(dialog, error_dialog::text_box_id)->rect, text_box);
            EXPECT_EQ(find_error_dialog_control(dialog, error_dialog::break_button_id)->rect, break_);
            EXPECT_EQ(find_error_dialog_control(dialog, error_dialog::skip_button_id)->rect, skip);
            EXPECT_EQ(find_error_dialog_control(dialog, error_dialog::skip_all_button_id)->rect, skip_all);
        }
    } // namespace

    TEST_F(error_dialog_test, buttons_and_close_give_their_answers)
    {
        error_dialog dialog;
        struct answer_case
        {
            u32 command_id;
            error_dialog_result answer;
        };
        const answer_case cases[] = {
            {error_dialog::break_button_id, error_dialog_result::debug_break},
            {error_dialog::skip_button_id, error_dialog_result::skip},
            {sdk::id_cancel, error_dialog_result::skip},
            {error_dialog::skip_all_button_id, error_dialog_result::skip_and_ignore},
        };
        for (const answer_case& c : cases)
        {
            // A command the dialog does not know leaves it open.
            sdk::queue_dialog_script({dialog_user_action::press(1005), dialog_user_action::press(c.command_id)});
            EXPECT_EQ(dialog.show("title", "text"), c.answer) << c.command_id;
            EXPECT_FALSE(dialog.is_showing());
        }
        // Without a script the user closes it.
        EXPECT_EQ(dialog.show("title", "text"), error_dialog_result::skip);
    }

    TEST_F(error_dialog_test, shows_title_text_with_line_breaks_and_its_font)
    {
        error_dialog dialog;
        dialog.set_owner_window(static_cast<sdk::window_handle>(0x1234));
        int hook_calls = 0;
        bool was_showing_in_hook = false;
        dialog.set_before_show_hook([&] {
            ++hook_calls;
            was_showing_in_hook = dialog.is_showing();
        });
        dialog.show("ALERT @ source(1)", "one\ntwo\r\nthree\n");
        dialog.show("second", "");
        EXPECT_EQ(hook_calls, 2);
        EXPECT_TRUE(was_showing_in_hook);

        const std::vector<sdk::dialog_record> dialogs = sdk::get_shown_dialogs();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0].resource_id, 102u);
        EXPECT_EQ(dialogs[0].owner, static_cast<sdk::window_handle>(0x1234));
        EXPECT_EQ(dialogs[0].title, "ALERT @ source(1)");
        const sdk::dialog_control_record& text_box = *find_error_dialog_control(dialogs[0], error_dialog::text_box_id);
        EXPECT_EQ(text_box.text, "one\r\ntwo\r\r\nthree\r\n");
        EXPECT_EQ(find_error_dialog_control(dialogs[0], error_dialog::break_button_id)->text, "BREAK");
        EXPECT_EQ(find_error_dialog_control(dialogs[0], error_dialog::skip_button_id)->text, "SKIP");
        EXPECT_EQ(find_error_dialog_control(dialogs[0], error_dialog::skip_all_button_id)->text, "SKIP ALL");

        // One font, made at the first showing and kept.
        const sdk::font_description font = sdk::get_font_description(text_box.font);
        EXPECT_EQ(font.face_name, "Courier New");
        EXPECT_EQ(font.height, 18);
        EXPECT_EQ(font.width, 0);
        EXPECT_EQ(font.weight, 0);
        EXPECT_EQ(font.char_set, 0);
        EXPECT_EQ(font.pitch_and_family, 32);
        EXPECT_EQ(find_error_dialog_control(dialogs[1], error_dialog::text_box_id)->font, text_box.font);

        EXPECT_EQ(error_dialog::convert_line_feeds("\n\n"), "\r\n\r\n");
        EXPECT_EQ(error_dialog::convert_line_feeds("no breaks"), "no breaks");
    }

    TEST(error_dialog_layout, controls_stretch_or_follow_the_corner)
    {
        const error_dialog_control_layout stretch{error_dialog::text_box_id, 0, first_dialog_text_box, 716, 494};
        const error_dialog_control_layout corner{error_dialog::break_button_id, 1, first_dialog_break, 716, 494};
        struct size_case
        {
            i32 width;
            i32 height;
            window_rect text_box;
            window_rect break_button;
        };
        const size_case cases[] = {
            {716, 494, first_dialog_text_box, first_dialog_break},
            {916, 594, {11, 11, 905, 537}, {802, 545, 905, 583}},
            {716, 1494, {11, 11, 705, 1437}, {602, 1445, 705, 1483}},
            {1916, 494, {11, 11, 1905, 437}, {1802, 445, 1905, 483}},
            {616, 394, {11, 11, 605, 337}, {502, 345, 605, 383}},
        };
        for (const size_case& c : cases)
        {
            EXPECT_EQ(error_dialog::compute_control_rect(stretch, c.width, c.height), c.text_box) << c.width;
            EXPECT_EQ(error_dialog::compute_control_rect(corner, c.width, c.height), c.break_button) << c.width;
        }
    }

    TEST_F(error_dialog_test, resizing_lays_out_never_shrinks_below_the_first_size_and_is_remembered)
    {
        error_dialog dialog;
        // First showing: as the template makes it.
        dialog.show("first", "");
        // Enlarged and moved.
        const window_rect enlarged{100, 50, 100 + 932, 50 + 633};
        sdk::queue_dialog_script({dialog_user_action::move_and_size(enlarged)});
        dialog.show("second", "");
        // Made smaller than at first: the window keeps the first size.
        sdk::queue_dialog_script({dialog_user_action::move_and_size({10, 20, 110, 120})});
        dialog.show("third", "");
        // Opens where the last one closed.
        dialog.show("fourth", "");

        const std::vector<sdk::dialog_record> dialogs = sdk::get_shown_dialogs();
        ASSERT_EQ(dialogs.size(), 4u);
        EXPECT_EQ(dialogs[0].window, first_dialog_window);
        expect_error_dialog_controls(dialogs[0], first_dialog_text_box, first_dialog_break, first_dialog_skip,
                                     first_dialog_skip_all);

        // The second dialog opened at the first one's place, then was enlarged.
        EXPECT_EQ(dialogs[1].window, enlarged);
        expect_error_dialog_controls(dialogs[1], {11, 11, 905, 537}, {802, 545, 905, 583}, {694, 545, 797, 583},
                                     {586, 545, 689, 583});

        EXPECT_EQ(dialogs[2].window, (window_rect{10, 20, 10 + 732, 20 + 533}));
        expect_error_dialog_controls(dialogs[2], first_dialog_text_box, first_dialog_break, first_dialog_skip,
                                     first_dialog_skip_all);

        EXPECT_EQ(dialogs[3].window, dialogs[2].window);
        expect_error_dialog_controls(dialogs[3], first_dialog_text_box, first_dialog_break, first_dialog_skip,
                                     first_dialog_skip_all);
        EXPECT_GT(dialogs[1].invalidate_count, 0u);
    }
} // namespace velk
