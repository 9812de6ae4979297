#include "game/gui/debug/inspect_settings_content_window.h"

#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_value.h"
#include "engine/settings/bool_setting.h"
#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/settings/setting_repository.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        class inspect_settings_test : public ::testing::Test
        {
          protected:
            inspect_settings_test()
            {
                _volume->save_on_change = true;
                _repository.add_setting(_zoom);
                _repository.add_setting(_volume);
                _repository.add_setting(_debug_flag);
                _repository.load(_folder.path());
            }

            std::vector<std::string> row_names() const
            {
                std::vector<std::string> names;
                for (const std::shared_ptr<reflected_value>& value : _window.get_reflected_object()->get_values())
                {
                    names.push_back(value->get_name());
                }
                return names;
            }

            std::shared_ptr<reflected_value> row(u64 index) const
            {
                return _window.get_reflected_object()->get_values()[index];
            }

            velk::testing::temp_folder _folder;
            velk::testing::handler_recorder _recorder{error_handler_result::skip, true};
            std::shared_ptr<float_setting> _zoom = std::make_shared<float_setting>("camera.zoom_speed", 1.0f);
            std::shared_ptr<float_setting> _volume = std::make_shared<float_setting>("sounds.music_volume", 0.5f);
            std::shared_ptr<bool_setting> _debug_flag = make_shared_bool_setting("debug_gui.show_ids", false);
            setting_repository _repository{nullptr};
            inspect_settings_content_window _window{_repository};
        };
    } // namespace

    TEST_F(inspect_settings_test, lists_the_settings_whose_names_contain_the_filter)
    {
        _window.on_shown();
        EXPECT_EQ(row_names(),
                  (std::vector<std::string>{"camera.zoom_speed", "debug_gui.show_ids", "sounds.music_volume"}));
        _window.set_filter_text(u"camera.");
        EXPECT_EQ(row_names(), std::vector<std::string>{"camera.zoom_speed"});
        _window.set_filter_text(u"Camera.");
        EXPECT_TRUE(row_names().empty());
        _window.set_filter_text(u"_");
        EXPECT_EQ(row_names(),
                  (std::vector<std::string>{"camera.zoom_speed", "debug_gui.show_ids", "sounds.music_volume"}));
    }

    TEST_F(inspect_settings_test, an_edit_runs_the_setting_callbacks_and_saves_at_once)
    {
        _window.set_filter_text(u"sounds.");
        const std::filesystem::path settings_file = _folder / "settings" / "settings.json";
        int callbacks = 0;
        _volume->add_current_value_changed_callback(1, [&](setting*) { ++callbacks; });

        // Dimmed while at the default.
        EXPECT_EQ(row(0)->get_text_color(), reflected_value_text_color::dimmed_white);
        row(0)->set_from_string("loud");
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(std::filesystem::exists(settings_file));

        row(0)->set_from_string("0.25");
        EXPECT_EQ(_volume->current_value, 0.25f);
        EXPECT_EQ(callbacks, 1);
        EXPECT_NE(velk::testing::read_file_bytes(settings_file).find("\"sounds.music_volume\": 0.250"),
                  std::string::npos);
        EXPECT_EQ(row(0)->get_text_color(), reflected_value_text_color::white);
        _volume->remove_current_value_changed_callback(1);

        // A toggle of a bool setting runs its callbacks the same way.
        _window.set_filter_text(u"debug_gui.");
        int flag_callbacks = 0;
        _debug_flag->add_current_value_changed_callback(1, [&](setting*) { ++flag_callbacks; });
        EXPECT_EQ(row(0)->get_text_color(), reflected_value_text_color::dimmed_red);
        row(0)->toggle();
        EXPECT_TRUE(_debug_flag->current_value);
        EXPECT_EQ(flag_callbacks, 1);
        EXPECT_EQ(row(0)->get_text_color(), reflected_value_text_color::green);
        _debug_flag->remove_current_value_changed_callback(1);
    }

    TEST_F(inspect_settings_test, reset_returns_the_matching_settings_to_their_defaults)
    {
        _zoom->current_value = 3.0f;
        _debug_flag->current_value = true;
        _window.set_filter_text(u"no setting has a name this long");
        _window.reset_matching_settings();
        EXPECT_EQ(_zoom->current_value, 3.0f);
        EXPECT_TRUE(row_names().empty());

        _window.set_filter_text(u"camera");
        _window.reset_matching_settings();
        EXPECT_EQ(_zoom->current_value, 1.0f);
        EXPECT_TRUE(_debug_flag->current_value);
        EXPECT_EQ(row(0)->get_text_color(), reflected_value_text_color::dimmed_white);
    }
} // namespace velk
