#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/sounds/sound_settings.h"
#include "sdk/fmod/fmod.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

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

    TEST(fmod_sound_system, follows_the_settings_while_it_runs)
    {
        sound_settings settings;
        fmod_sound_system sound(settings);
        ASSERT_TRUE(sound.initialize());
        fmod::system& system = *sound.get_system();

        EXPECT_EQ(master_volume_of(system), 0.75f);
        EXPECT_EQ(volumes_of(system), (std::vector<f32>{0.5f, 0.5f, 0.5f, 0.5f, 1.0f}));
        ASSERT_EQ(system.get_sound_groups().size(), 10u);
        for (const std::unique_ptr<fmod::sound_group>& group : system.get_sound_groups())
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
        EXPECT_EQ(volumes_of(system), (std::vector<f32>{0.5f, 0.25f, 0.5f, 0.5f, 1.0f}));
        EXPECT_EQ(volume_set_counts_of(system), (std::vector<u32>{2, 2, 2, 2, 2, 2}));

        // A change of one limit sets all ten again.
        settings.sound_group_max_counts[3]->set_from_string("3");
        for (const std::unique_ptr<fmod::sound_group>& group : system.get_sound_groups())
        {
            int max_audible = 0;
            group->get_max_audible(&max_audible);
            EXPECT_EQ(max_audible, group->get_name() == "hit_hull" ? 3 : 20);
            EXPECT_EQ(group->get_max_audible_set_count(), 2u);
        }

        sound.shutdown();
        EXPECT_EQ(sound.get_system(), nullptr);
        // The callbacks are gone with it.
        settings.master_volume->set_from_string("0.1");
    }

    TEST(fmod_sound_system, an_old_library_stops_set_up_before_any_callback)
    {
        sound_settings settings;
        fmod_sound_system sound(settings);
        fmod::set_library_version(0x00020000);
        {
            velk::testing::handler_recorder recorder;
            EXPECT_FALSE(sound.initialize());
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"FMOD lib version 131072 doesn't match header version 131073"});
        }
        fmod::set_library_version(0x00020200);
        // No callback was added: the setting's own observers are free to use the key.
        settings.master_volume->add_current_value_changed_callback(reinterpret_cast<u64>(&sound), [](setting*) {});
        settings.master_volume->remove_current_value_changed_callback(reinterpret_cast<u64>(&sound));
        sound.shutdown();
    }
} // namespace velk
