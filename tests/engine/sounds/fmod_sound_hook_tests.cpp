#include "engine/sounds/fmod_sound_hook.h"
#include "support/handler_recorder.h"
#include "tests/engine/sounds/sound_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velk
{
    namespace
    {
        namespace fmod = sdk::fmod;

        f32 volume_of(const fmod_sound_hook& hook)
        {
            f32 volume = -1.0f;
            EXPECT_EQ(hook.get_channel()->get_volume(&volume), fmod::result::ok);
            return volume;
        }

        class fmod_sound_hook_test : public testing::sound_test
        {
          protected:
            fmod_sound_hook_test()
            {
                write_ogg("voice", 1500);
                write_ogg("hum", 1000);
                write_sound("hum", R"({"is_looping": true})");
            }
        };
    } // namespace

    TEST_F(fmod_sound_hook_test, a_hook_without_a_channel_answers_zero_and_does_nothing)
    {
        fmod_sound_hook hook;
        EXPECT_FALSE(hook.is_playing());
        EXPECT_EQ(hook.get_position_in_ms(), 0u);
        EXPECT_EQ(hook.get_length_in_ms(), 0u);
        hook.set_position_in_ms(10);
        hook.set_3d_attributes(float3{1, 2, 3}, float3{});
        hook.start_fade_at(0.0f, 1.0f, 0);
        hook.update_fade_at(500'000'000);
        hook.stop();
        hook.stop();
    }

    TEST_F(fmod_sound_hook_test, position_and_length_follow_the_playback_to_its_end)
    {
        start();
        fmod_sound_hook hook;
        sounds.play_sound(sound_channel_group::dialogue, get_sound("voice"), 0.8f, &hook);
        EXPECT_EQ(volume_of(hook), 0.8f);
        EXPECT_EQ(hook.get_length_in_ms(), 1500u);
        advance_ms(500);
        EXPECT_EQ(hook.get_position_in_ms(), 500u);
        hook.set_position_in_ms(1200);
        advance_ms(200);
        EXPECT_EQ(hook.get_position_in_ms(), 1400u);
        EXPECT_TRUE(hook.is_playing());
        advance_ms(100);
        // Ended by itself: the hook still holds the finished channel, and
        // every call on it fails harmlessly.
        EXPECT_FALSE(hook.is_playing());
        EXPECT_NE(hook.get_channel(), nullptr);
        EXPECT_EQ(hook.get_position_in_ms(), 0u);
        EXPECT_EQ(hook.get_length_in_ms(), 0u);
        hook.stop();
        EXPECT_EQ(hook.get_channel(), nullptr);
    }

    TEST_F(fmod_sound_hook_test, a_fade_out_moves_the_volume_and_stops_at_zero)
    {
        start();
        fmod_sound_hook hook;
        sounds.play_sound(sound_channel_group::music, get_sound("hum"), 1.0f, &hook);
        constexpr i64 start_time = 5'000'000'000;
        hook.start_fade_at(0.0f, 2.0f, start_time);
        hook.update_fade_at(start_time + 1'000'000'000);
        EXPECT_NEAR(volume_of(hook), 0.5f, 1e-6f);
        // Whole milliseconds count: 1.5009 s is 1.500 s.
        hook.update_fade_at(start_time + 1'500'900'000);
        EXPECT_NEAR(volume_of(hook), 0.25f, 1e-6f);
        hook.update_fade_at(start_time + 2'000'000'000);
        EXPECT_EQ(hook.get_channel(), nullptr);
        EXPECT_FALSE(hook.is_playing());
        EXPECT_EQ(system().get_playing_channel_count(), 0);

        // A fade in stays within its two volumes.
        sounds.play_sound(sound_channel_group::music, get_sound("hum"), 0.0f, &hook);
        hook.start_fade_at(0.6f, 1.0f, 0);
        hook.update_fade_at(3'000'000'000);
        EXPECT_EQ(volume_of(hook), 0.6f);
        EXPECT_TRUE(hook.is_playing());
        hook.stop();
    }

    TEST_F(fmod_sound_hook_test, a_non_looping_sound_outlives_its_hook_and_a_looping_one_must_be_stopped)
    {
        start();
        {
            fmod_sound_hook hook;
            sounds.play_sound(sound_channel_group::dialogue, get_sound("voice"), 1.0f, &hook);
        }
        EXPECT_EQ(system().get_playing_channel_count(), 1);
        advance_ms(1500);
        EXPECT_EQ(system().get_playing_channel_count(), 0);

        auto looping = std::make_unique<fmod_sound_hook>();
        sounds.play_sound(sound_channel_group::music, get_sound("hum"), 1.0f, looping.get());
        velk::testing::handler_recorder recorder;
        looping.reset();
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_channel == nullptr"});
    }

    TEST_F(fmod_sound_hook_test, moving_a_playback_in_3d_reaches_its_channel)
    {
        write_sound("engine", R"({"is_positionable": true, "data": "hum", "is_looping": true})");
        start();
        fmod_sound_hook hook;
        sounds.play_positionable_sound(get_sound("engine"), float3{}, float3{}, &hook);
        hook.set_3d_attributes(float3{4, 5, 6}, float3{0, 0, -1});
        fmod::vector3 position;
        fmod::vector3 velocity;
        hook.get_channel()->get_3d_attributes(&position, &velocity);
        EXPECT_EQ((std::array<f32, 4>{position.x, position.y, position.z, velocity.z}),
                  (std::array<f32, 4>{4, 5, 6, -1}));
        hook.stop();
    }
} // namespace velk
