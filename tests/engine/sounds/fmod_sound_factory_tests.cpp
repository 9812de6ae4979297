#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_data.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "support/handler_recorder.h"
#include "tests/engine/sounds/sound_test_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        namespace fmod = sdk::fmod;

        using fmod_sound_factory_test = testing::sound_test;

        std::uint32_t mode_of(const fmod_sound_data& data)
        {
            std::uint32_t mode = 0;
            EXPECT_EQ(data.get_fmod_sound()->get_mode(&mode), fmod::result::ok);
            return mode;
        }

        u32 length_ms_of(const fmod_sound_data& data)
        {
            u32 length = 0;
            EXPECT_EQ(data.get_fmod_sound()->get_length(&length, fmod::time_unit::ms), fmod::result::ok);
            return length;
        }
    } // namespace

    TEST_F(fmod_sound_factory_test, sounds_load_from_their_definition_or_from_their_audio_alone)
    {
        struct load_case
        {
            std::string id;
            std::string definition; // empty: none
            std::optional<sound_group> group;
            bool is_looping;
            bool is_positionable;
            f32 min_attenuation_distance;
            u32 priority;
            std::string data;
            std::uint32_t fmod_mode;
        };
        const std::vector<load_case> cases{
            {"ogg_only", "", std::nullopt, false, false, 0.0f, 0, "ogg_only", fmod::mode_2d | fmod::mode_loop_off},
            {"positional", R"({"is_positionable": true})", std::nullopt, false, true, 1.0f, 0, "positional",
             fmod::mode_3d | fmod::mode_loop_off},
            {"full",
             R"({"sound_group": "exhaust", "is_looping": true, "is_positionable": true, "is_streaming": false,
                 "min_attenuation_distance": 250.5, "priority": 3, "data": "engine_hum"})",
             sound_group::exhaust, true, true, 250.5f, 3, "engine_hum", fmod::mode_3d | fmod::mode_loop_normal},
        };
        start();
        write_ogg("engine_hum", 100);
        for (const load_case& c : cases)
        {
            write_ogg(c.id, 100);
            if (!c.definition.empty())
            {
                write_sound(c.id, c.definition);
            }
        }
        for (const load_case& c : cases)
        {
            SCOPED_TRACE(c.id);
            fmod_sound& sound = get_sound(c.id);
            EXPECT_EQ(sound.get_sound_group(), c.group);
            EXPECT_EQ(sound.is_looping(), c.is_looping);
            EXPECT_EQ(sound.is_positionable(), c.is_positionable);
            EXPECT_FALSE(sound.is_streaming());
            if (sound.is_positionable())
            {
                EXPECT_EQ(sound.get_min_attenuation_distance(), c.min_attenuation_distance);
            }
            EXPECT_EQ(sound.get_priority(), c.priority);
            EXPECT_EQ(sound.get_data_id().get_text(), c.data);

            const fmod_sound_data* data = sound.get_resolved_data();
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->get_address().path.filename(), c.data + ".ogg");
            EXPECT_EQ(mode_of(*data), c.fmod_mode | fmod::mode_create_sample | fmod::mode_open_memory);
            EXPECT_EQ(data->get_fmod_sound()->get_ex_info().suggested_sound_type, fmod::sound_type::ogg_vorbis);
            EXPECT_EQ(length_ms_of(*data), 100u);
            fmod::sound_group* fmod_group = nullptr;
            data->get_fmod_sound()->get_sound_group(&fmod_group);
            EXPECT_EQ(fmod_group, c.group.has_value() ? sounds.get_sound_group(*c.group) : nullptr);
        }
    }

    TEST_F(fmod_sound_factory_test, a_positionable_sound_plays_in_3d_on_the_effects_group)
    {
        write_ogg("blip", 100);
        write_sound("blip", R"({"is_positionable": true})");
        start();
        fmod_sound_hook hook;
        sounds.play_positionable_sound(get_sound("blip"), float3{10, 20, 30}, float3{1, 0, 0}, &hook);
        fmod::channel* channel = hook.get_channel();
        ASSERT_NE(channel, nullptr);
        fmod::channel_group* group = nullptr;
        channel->get_channel_group(&group);
        EXPECT_EQ(group, sounds.get_channel_group(sound_channel_group::effects));
        fmod::vector3 position;
        fmod::vector3 velocity;
        channel->get_3d_attributes(&position, &velocity);
        EXPECT_EQ((std::array<f32, 4>{position.x, position.y, position.z, velocity.x}),
                  (std::array<f32, 4>{10, 20, 30, 1}));
        f32 min_distance = 0.0f;
        f32 max_distance = 0.0f;
        channel->get_3d_min_max_distance(&min_distance, &max_distance);
        EXPECT_EQ(min_distance, 1.0f);
        EXPECT_EQ(max_distance, 1'000'000'000.0f);
        int priority = -1;
        channel->get_priority(&priority);
        EXPECT_EQ(priority, 30);
        bool is_paused = true;
        channel->get_paused(&is_paused);
        EXPECT_FALSE(is_paused);
        hook.stop();
    }

    TEST_F(fmod_sound_factory_test, one_audio_file_is_loaded_once_per_distinct_set_of_create_parameters)
    {
        write_ogg("shared", 100);
        write_sound("looping", R"({"data": "shared", "is_looping": true})");
        write_sound("once", R"({"data": "shared"})");
        write_sound("once_again", R"({"data": "shared.ogg"})");
        write_sound("grouped", R"({"data": "shared", "sound_group": "ability"})");
        start();
        fmod_sound_data* looping = get_sound("looping").get_resolved_data();
        fmod_sound_data* once = get_sound("once").get_resolved_data();
        fmod_sound_data* grouped = get_sound("grouped").get_resolved_data();
        EXPECT_NE(looping, once);
        EXPECT_NE(looping->get_fmod_sound(), once->get_fmod_sound());
        EXPECT_NE(grouped, once);
        EXPECT_EQ(get_sound("once_again").get_resolved_data(), once);
        EXPECT_EQ(mode_of(*looping) & fmod::mode_loop_normal, fmod::mode_loop_normal);
        EXPECT_EQ(mode_of(*once) & fmod::mode_loop_off, fmod::mode_loop_off);
        EXPECT_EQ(system().get_sounds().size(), 3u);
    }

    TEST_F(fmod_sound_factory_test, bad_fields_of_a_definition_are_reported_once_and_the_good_ones_stand)
    {
        struct error_case
        {
            std::string definition;
            std::vector<std::string> errors;
        };
        const std::vector<error_case> cases{
            {R"({"priority": 12, "is_looping": true})", {"priority must be < 10"}},
            {R"({"sound_group": "loud", "is_looping": true, "priority": 12})",
             {"failed to parse \"loud\". key=sound_group", "priority must be < 10"}},
        };
        write_ogg("bad", 100);
        start();
        for (const error_case& c : cases)
        {
            SCOPED_TRACE(c.definition);
            fmod_sound sound(resource_id("bad", "test"), resource_address());
            velk::testing::handler_recorder recorder;
            sound.read_definition(c.definition, "bad.sound");
            ASSERT_EQ(recorder.alert_texts().size(), 1u);
            std::string expected = "json read errors in 'bad.sound'.\n\n";
            for (const std::string& error : c.errors)
            {
                expected += error + (&error == &c.errors.back() ? "" : "\n");
            }
            EXPECT_EQ(recorder.alert_texts()[0], expected);
            EXPECT_EQ(sound.get_priority(), 12u);
            EXPECT_EQ(sound.get_sound_group(), std::nullopt);
            EXPECT_TRUE(sound.is_looping());
            EXPECT_EQ(sound.get_data_id().get_text(), "bad");
        }

        // Through the factory the report names the file.
        write_sound("bad", R"({"priority": "high", "is_positionable": true})");
        velk::testing::handler_recorder recorder;
        const fmod_sound& sound = get_sound("bad");
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_THAT(recorder.alert_texts()[0],
                    ::testing::StartsWith("json read errors in '" + sound.get_address().path.string() + "'."));
        EXPECT_TRUE(sound.is_positionable());
        EXPECT_EQ(sound.get_priority(), 0u);
    }

    TEST_F(fmod_sound_factory_test, definitions_write_only_what_differs_from_the_defaults)
    {
        fmod_sound plain(resource_id("plain"), resource_address());
        plain.read_definition("{}", "plain.sound");
        json_string_writer plain_writer;
        serialize(plain_writer.get_serializer(), plain);
        const std::string plain_text = plain_writer.get_string();
        for (const char* key :
             {"sound_group", "is_looping", "is_positionable", "is_streaming", "priority", "min_attenuation_distance"})
        {
            EXPECT_EQ(plain_text.find(key), std::string::npos) << key;
        }

        const std::string full_definition = R"({"sound_group": "hit_shield", "is_looping": true,
            "is_positionable": true, "is_streaming": true, "min_attenuation_distance": 0.25, "priority": 7,
            "data": "other"})";
        fmod_sound full(resource_id("full"), resource_address());
        full.read_definition(full_definition, "full.sound");
        json_string_writer full_writer;
        serialize(full_writer.get_serializer(), full);
        fmod_sound copy(resource_id("copy"), resource_address());
        copy.read_definition(full_writer.get_string(), "copy.sound");
        EXPECT_EQ(copy.get_sound_group(), sound_group::hit_shield);
        EXPECT_TRUE(copy.is_looping() && copy.is_positionable() && copy.is_streaming());
        EXPECT_EQ(copy.get_min_attenuation_distance(), 0.25f);
        EXPECT_EQ(copy.get_priority(), 7u);
        EXPECT_EQ(copy.get_data_id().get_text(), "other");
    }

    TEST_F(fmod_sound_factory_test, a_streaming_sound_makes_no_sound_data)
    {
        write_ogg("theme", 100);
        write_sound("theme", R"({"is_streaming": true, "is_looping": true})");
        start();
        fmod_sound& theme = get_sound("theme");
        EXPECT_TRUE(theme.is_streaming());
        EXPECT_EQ(theme.get_resolved_data(), nullptr);
        EXPECT_TRUE(system().get_sounds().empty());
    }

    TEST_F(fmod_sound_factory_test, a_missing_sound_is_reported_and_plays_nothing)
    {
        write_ogg("present", 100);
        start();
        std::vector<std::string> errors;
        EXPECT_TRUE(
            sound_factory.check_id(resource_id("present"), [&](std::string_view e) { errors.emplace_back(e); }));
        EXPECT_FALSE(
            sound_factory.check_id(resource_id("absent"), [&](std::string_view e) { errors.emplace_back(e); }));
        EXPECT_EQ(errors, std::vector<std::string>{"fmod_sound does not exist : absent"});

        velk::testing::handler_recorder recorder;
        fmod_sound& absent = get_sound("absent");
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_THAT(recorder.alert_texts()[0], ::testing::StartsWith("auto_generated_sound_data not found : absent"));
        EXPECT_TRUE(absent.get_address().empty());
        sounds.play_sound(sound_channel_group::gui, absent, 1.0f, nullptr);
        EXPECT_EQ(system().get_playing_channel_count(), 0);
        EXPECT_EQ(recorder.alert_texts().size(), 1u);
    }

    TEST_F(fmod_sound_factory_test, changed_files_reload_in_place)
    {
        write_ogg("beep", 100);
        write_sound("beep", R"({"priority": 1})");
        start();
        fmod_sound& beep = get_sound("beep");
        fmod_sound_data* data = beep.get_resolved_data();
        sound_factory.get_file_change_watcher_hook().set_enabled(true);
        data_factory.get_file_change_watcher_hook().set_enabled(true);

        write_sound("beep", R"({"priority": 2, "data": "beep"})");
        sound_factory.get_file_change_watcher_hook().add_changed_path(beep.get_address().path);
        sound_factory.process_file_changes();
        EXPECT_EQ(&get_sound("beep"), &beep);
        EXPECT_EQ(beep.get_priority(), 2u);
        EXPECT_EQ(beep.get_resolved_data(), data);

        write_ogg("beep", 250);
        data_factory.get_file_change_watcher_hook().add_changed_path(data->get_address().path);
        data_factory.process_file_changes();
        EXPECT_EQ(beep.get_resolved_data(), data);
        EXPECT_EQ(length_ms_of(*data), 250u);
        EXPECT_EQ(system().get_sounds().size(), 1u);
    }
} // namespace velk
