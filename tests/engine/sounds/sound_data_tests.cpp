#include "engine/sounds/fmod_sound_data.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "tests/engine/sounds/sound_test_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velk
{
    namespace
    {
        using sound_data_test = testing::sound_test;
    } // namespace

    // Every sound of the game's data loads without a report and plays.
    TEST_F(sound_data_test, the_games_sounds_load_and_play)
    {
        resources.set_providers(
            {resource_provider(std::filesystem::path(VELK_PROJECT_DIR) / "data", resource_provider_type::base_folder)});
        start();
        std::vector<std::string> ids;
        for (const resource_id& id : sound_factory.get_all_ids())
        {
            ids.push_back(id.get_text());
        }
        EXPECT_EQ(ids, (std::vector<std::string>{"exhaust_loop_small", "gui_button_pressed", "hit_hull_small",
                                                 "music_main_menu", "weapon_laser_light_fire"}));
        ids.push_back("gui_tooltip_open");
        for (const std::string& id : ids)
        {
            SCOPED_TRACE(id);
            fmod_sound& sound = get_sound(id);
            fmod_sound_hook hook;
            if (sound.is_positionable())
            {
                sounds.play_positionable_sound(sound, float3{0, 0, 100}, float3{}, &hook);
            }
            else
            {
                sounds.play_sound(sound_channel_group::gui, sound, 1.0f, &hook);
            }
            if (sound.is_streaming())
            {
                ASSERT_TRUE(system().wait_for_file_thread_idle());
                sounds.update_streaming_sounds();
            }
            else
            {
                ASSERT_NE(sound.get_resolved_data()->get_fmod_sound(), nullptr);
            }
            EXPECT_TRUE(hook.is_playing());
            EXPECT_GT(hook.get_length_in_ms(), 0u);
            hook.stop();
        }
    }
} // namespace velk
