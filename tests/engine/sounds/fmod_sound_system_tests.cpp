#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/sounds/sound_settings.h"
#include "sdk/fmod/fmod.h"
#include "support/handler_recorder.h"
#include "tests/engine/sounds/sound_test_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace velk
{
    namespace
    {
        namespace fmod = sdk::fmod;

        std::vector<f32> volumes_of(const fmod::system& system)
        {
            std::vector<f32> volumes;
            for (const std::unique_ptr<fmod::channel_group>& group : system.get_channel_groups())
            {
                f32 volume = 0.0f;
                group->get_volume(&volume);
                volumes.push_back(volume);
            }
            return volumes;
        }

        f32 master_volume_of(fmod::system& system)
        {
            fmod::channel_group* master = nullptr;
            system.get_master_channel_group(&master);
            f32 volume = 0.0f;
            master->get_volume(&volume);
            return volume;
        }

        std::vector<u32> volume_set_counts_of(fmod::system& system)
        {
            fmod::channel_group* master = nullptr;
            system.get_master_channel_group(&master);
            std::vector<u32> counts{master->get_volume_set_count()};
            for (const std::unique_ptr<fmod::channel_group>& group : system.get_channel_groups())
            {
                counts.push_back(group->get_volume_set_count());
            }
            return counts;
        }

        int priority_of(const fmod_sound_hook& hook)
        {
            int priority = -1;
            EXPECT_EQ(hook.get_channel()->get_priority(&priority), fmod::result::ok);
            return priority;
        }

        // Restores the stand-in's process-wide answers when a test changed them.
        struct fmod_library_answers
        {
            ~fmod_library_answers()
            {
                fmod::set_library_version(0x00020200);
                fmod::set_system_create_result(fmod::result::ok);
            }
        };

        using fmod_sound_system_test = testing::sound_test;
    } // namespace

    TEST(sound_settings, names_defaults_and_order)
    {
        sound_settings settings;
        std::vector<std::string> names;
        for (const std::shared_ptr<setting>& s : settings.get_all_settings())
        {
            names.push_back(s->get_name());
        }
        EXPECT_EQ(names, (std::vector<std::string>{
                             "sounds.master_volume",
                             "sounds.gui_volume",
                             "sounds.music_volume",
                             "sounds.dialogue_volume",
                             "sounds.effects_volume",
                             "sounds.movie_volume",
                             "sounds.group.weapon_muzzle_light.max_count",
                             "sounds.group.weapon_muzzle_medium.max_count",
                             "sounds.group.weapon_muzzle_heavy.max_count",
                             "sounds.group.hit_hull.max_count",
                             "sounds.group.hit_shield.max_count",
                             "sounds.group.ability.max_count",
                             "sounds.group.exhaust.max_count",
                             "sounds.group.hyperspace_charge.max_count",
                             "sounds.group.hyperspace_enter.max_count",
                             "sounds.group.hyperspace_exit.max_count",
                         }));
        EXPECT_EQ(settings.master_volume->default_value, 0.75f);
        EXPECT_EQ(settings.channel_group_volumes[2]->default_value, 0.5f);
        EXPECT_EQ(settings.channel_group_volumes[4]->default_value, 1.0f);
        EXPECT_EQ(settings.sound_group_max_counts[9]->default_value, 20);
    }

    TEST_F(fmod_sound_system_test, set_up_creates_the_groups_and_follows_the_settings_while_it_runs)
    {
        {
            velk::testing::handler_recorder recorder(error_handler_result::skip, true);
            start();
            EXPECT_EQ(recorder.log_texts(),
                      std::vector<std::string>{"FMOD Initialized. Version=131584 Driver=Silent output : "
                                               "systemrate=48000 , speakermode=stereo (2)"});
        }
        EXPECT_EQ(system().get_max_channels(), 32);
        EXPECT_EQ(system().get_init_flags(), fmod::init_vol0_becomes_virtual);
        std::array<f32, 3> settings_3d{};
        system().get_3d_settings(&settings_3d[0], &settings_3d[1], &settings_3d[2]);
        EXPECT_EQ(settings_3d, (std::array<f32, 3>{1.0f, 1.0f, 1.0f}));

        std::vector<std::string> channel_group_names;
        for (const std::unique_ptr<fmod::channel_group>& group : system().get_channel_groups())
        {
            channel_group_names.push_back(group->get_name());
        }
        EXPECT_EQ(channel_group_names, (std::vector<std::string>{"gui", "music", "dialogue", "effects", "movie"}));
        std::vector<std::string> sound_group_names;
        for (const std::unique_ptr<fmod::sound_group>& group : system().get_sound_groups())
        {
            sound_group_names.push_back(group->get_name());
        }
        EXPECT_EQ(sound_group_names,
                  (std::vector<std::string>{"weapon_muzzle_light", "weapon_muzzle_medium", "weapon_muzzle_heavy",
                                            "hit_hull", "hit_shield", "ability", "exhaust", "hyperspace_charge",
                                            "hyperspace_enter", "hyperspace_exit"}));

        EXPECT_EQ(master_volume_of(system()), 0.75f);
        EXPECT_EQ(volumes_of(system()), (std::vector<f32>{0.5f, 0.5f, 0.5f, 0.5f, 1.0f}));
        for (const std::unique_ptr<fmod::sound_group>& group : system().get_sound_groups())
        {
            int max_audible = 0;
            fmod::sound_group_behavior behavior = fmod::sound_group_behavior::mute;
            group->get_max_audible(&max_audible);
            group->get_max_audible_behavior(&behavior);
            EXPECT_EQ(max_audible, 20);
            EXPECT_EQ(behavior, fmod::sound_group_behavior::fail);
        }

        // A change of one volume sets the master and all five groups again.
        settings.channel_group_volumes[1]->set_from_string("0.25");
        EXPECT_EQ(volumes_of(system()), (std::vector<f32>{0.5f, 0.25f, 0.5f, 0.5f, 1.0f}));
        EXPECT_EQ(volume_set_counts_of(system()), (std::vector<u32>{2, 2, 2, 2, 2, 2}));

        // A change of one limit sets all ten again.
        settings.sound_group_max_counts[3]->set_from_string("3");
        for (const std::unique_ptr<fmod::sound_group>& group : system().get_sound_groups())
        {
            int max_audible = 0;
            group->get_max_audible(&max_audible);
            EXPECT_EQ(max_audible, group->get_name() == "hit_hull" ? 3 : 20);
            EXPECT_EQ(group->get_max_audible_set_count(), 2u);
        }

        // Without streaming sounds shut-down says nothing about them.
        {
            velk::testing::handler_recorder recorder(error_handler_result::skip, true);
            sounds.shutdown();
            EXPECT_TRUE(recorder.log_texts().empty());
        }
        EXPECT_EQ(sounds.get_system(), nullptr);
        // The callbacks are gone with it.
        settings.master_volume->set_from_string("0.1");
    }

    TEST_F(fmod_sound_system_test, set_up_needs_library_version_2_00_01)
    {
        const fmod_library_answers restore;
        for (const auto& [version, passes] :
             std::vector<std::pair<u32, bool>>{{0x00020000, false}, {0x00020001, true}, {0x00020206, true}})
        {
            SCOPED_TRACE(version);
            fmod::set_library_version(version);
            velk::testing::handler_recorder recorder;
            EXPECT_EQ(sounds.initialize(), passes);
            EXPECT_EQ(recorder.alert_texts(),
                      passes ? std::vector<std::string>{}
                             : std::vector<std::string>{"FMOD lib version 131072 doesn't match header version 131073"});
            sounds.shutdown();
        }
        // A refused set-up added no callback: the key is free for others.
        settings.master_volume->add_current_value_changed_callback(reinterpret_cast<u64>(&sounds), [](setting*) {});
        settings.master_volume->remove_current_value_changed_callback(reinterpret_cast<u64>(&sounds));
    }

    TEST_F(fmod_sound_system_test, a_system_that_cannot_be_created_fails_set_up_at_the_version_check)
    {
        const fmod_library_answers restore;
        fmod::set_system_create_result(fmod::result::err_memory);
        velk::testing::handler_recorder recorder;
        EXPECT_FALSE(sounds.initialize());
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{
                      "FAILED(FMOD::System_Create(&_system)). FMOD error 38 - Not enough memory or resources.",
                      "FAILED(_system->getVersion(&version)). FMOD error 30 - An invalid object handle was used.",
                      "FMOD lib version 0 doesn't match header version 131073"}));
        sounds.shutdown();
    }

    TEST_F(fmod_sound_system_test, a_sound_group_at_its_limit_refuses_more_playbacks_silently)
    {
        write_ogg("hit", 1000);
        write_sound("hit", R"({"sound_group": "hit_hull", "is_positionable": true})");
        start();
        settings.sound_group_max_counts[static_cast<u64>(sound_group::hit_hull)]->set_from_string("3");
        fmod_sound& hit = get_sound("hit");

        std::array<fmod_sound_hook, 4> hooks;
        for (fmod_sound_hook& hook : hooks)
        {
            sounds.play_positionable_sound(hit, float3{1, 2, 3}, float3{}, &hook);
        }
        EXPECT_TRUE(hooks[2].is_playing());
        EXPECT_EQ(hooks[3].get_channel(), nullptr);
        int playing = 0;
        sounds.get_sound_group(sound_group::hit_hull)->get_num_playing(&playing);
        EXPECT_EQ(playing, 3);

        // Once one has ended there is room again.
        hooks[0].stop();
        sounds.play_positionable_sound(hit, float3{}, float3{}, &hooks[3]);
        EXPECT_TRUE(hooks[3].is_playing());
        for (fmod_sound_hook& hook : hooks)
        {
            hook.stop();
        }
    }

    TEST_F(fmod_sound_system_test, each_channel_group_has_its_own_band_of_priorities)
    {
        write_ogg("click", 100);
        write_sound("click", R"({"priority": 9})");
        start();
        fmod_sound& click = get_sound("click");
        for (const auto& [group, expected] :
             std::vector<std::pair<sound_channel_group, int>>{{sound_channel_group::gui, 9},
                                                              {sound_channel_group::music, 19},
                                                              {sound_channel_group::dialogue, 29},
                                                              {sound_channel_group::effects, 39},
                                                              {sound_channel_group::movie, 49}})
        {
            fmod_sound_hook hook;
            sounds.play_sound(group, click, 1.0f, &hook);
            EXPECT_EQ(priority_of(hook), expected) << to_string(group);
            fmod::channel_group* played_group = nullptr;
            hook.get_channel()->get_channel_group(&played_group);
            EXPECT_EQ(played_group, sounds.get_channel_group(group));
            hook.stop();
        }
    }

    TEST_F(fmod_sound_system_test, ended_and_stolen_channels_are_no_failure_but_a_bad_parameter_is)
    {
        write_ogg("click", 100);
        write_sound("too_important", R"({"priority": 300, "data": "click"})");
        start();
        fmod_sound& click = get_sound("click");

        // Ended: FMOD answers "invalid handle".
        fmod_sound_hook ended;
        sounds.play_sound(sound_channel_group::gui, click, 1.0f, &ended);
        advance_ms(150);
        EXPECT_FALSE(ended.is_playing());
        EXPECT_EQ(ended.get_position_in_ms(), 0u);
        ended.set_3d_attributes(float3{1, 0, 0}, float3{});
        ended.stop();

        // Stolen: a full pool gives the least important channel away.
        std::array<fmod_sound_hook, 33> hooks;
        for (fmod_sound_hook& hook : hooks)
        {
            sounds.play_sound(sound_channel_group::gui, click, 1.0f, &hook);
        }
        fmod::result stolen_result = fmod::result::ok;
        bool is_playing = true;
        stolen_result = hooks[0].get_channel()->is_playing(&is_playing);
        EXPECT_EQ(stolen_result, fmod::result::err_channel_stolen);
        EXPECT_FALSE(hooks[0].is_playing());
        EXPECT_TRUE(hooks[32].is_playing());
        for (fmod_sound_hook& hook : hooks)
        {
            hook.stop();
        }

        // Any other failure is reported with FMOD's text.
        velk::testing::handler_recorder recorder;
        fmod_sound& too_important = get_sound("too_important");
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_THAT(recorder.alert_texts()[0], ::testing::EndsWith("priority must be < 10"));
        recorder.clear();
        fmod_sound_hook hook;
        sounds.play_sound(sound_channel_group::gui, too_important, 1.0f, &hook);
        EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"FAILED(_channel->setPriority(priority)). FMOD "
                                                                   "channel control error 31 - An invalid parameter "
                                                                   "was passed to this function."});
        EXPECT_TRUE(hook.is_playing());
        hook.stop();
    }

    TEST_F(fmod_sound_system_test, a_looping_sound_without_a_hook_is_reported_and_still_played)
    {
        write_ogg("hum", 100);
        write_sound("hum", R"({"is_looping": true})");
        start();
        fmod_sound& hum = get_sound("hum");
        velk::testing::handler_recorder recorder;
        sounds.play_sound(sound_channel_group::gui, hum, 1.0f, nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{"All looping sounds must have a hook to stop playback : [" +
                                           folders.path("base/sounds/hum.sound").string() + "]"});
        EXPECT_EQ(system().get_playing_channel_count(), 1);
        advance_ms(1000);
        EXPECT_EQ(system().get_playing_channel_count(), 1);
    }

    TEST_F(fmod_sound_system_test, a_device_list_change_switches_to_the_first_driver_when_there_is_one)
    {
        start();
        velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        system().set_drivers({});
        system().signal_device_list_changed();
        sounds.update();
        EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{"Handling Device Changed"});

        recorder.clear();
        system().set_drivers({fmod::driver_info{"Headphones", 44100, fmod::speaker_mode::mode_5point1, 6},
                              fmod::driver_info{"Speakers"}});
        system().set_driver(1);
        system().signal_device_list_changed();
        sounds.update();
        EXPECT_EQ(recorder.log_texts(),
                  (std::vector<std::string>{"Handling Device Changed",
                                            "Driver Changed : Headphones : systemrate=44100 , speakermode=5.1 (6)"}));
        int driver = -1;
        system().get_driver(&driver);
        EXPECT_EQ(driver, 0);
        EXPECT_TRUE(recorder.alert_texts().empty());
    }
} // namespace velk
