#include "engine/io/stream.h"
#include "engine/settings/int_setting.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "support/handler_recorder.h"
#include "tests/engine/sounds/sound_test_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

namespace velk
{
    namespace
    {
        namespace fmod = sdk::fmod;

        class fmod_streaming_sound_test : public testing::sound_test
        {
          protected:
            fmod_streaming_sound_test()
            {
                write_ogg("theme", 2000);
                write_sound("theme", R"({"is_streaming": true, "is_looping": true})");
                write_ogg("briefing", 1000);
                write_sound("briefing", R"({"is_streaming": true, "sound_group": "ability"})");
            }

            // The one FMOD stream of the test.
            fmod::sound* only_stream() const
            {
                const std::vector<fmod::sound*> live = system().get_sounds();
                EXPECT_EQ(live.size(), 1u);
                return live.empty() ? nullptr : live[0];
            }

            // Runs the clean-up until FMOD has closed every file.
            void release_until_empty(bool force)
            {
                for (int pass = 0; pass < 1000 && sounds.get_streaming_sound_count() != 0; ++pass)
                {
                    sounds.release_finished_streaming_sounds(force);
                    system().wait_for_file_thread_idle();
                }
            }
        };
    } // namespace

    TEST_F(fmod_streaming_sound_test, a_stream_starts_once_open_and_is_muted_while_starving)
    {
        start();
        fmod_sound_hook hook;
        sounds.play_sound(sound_channel_group::music, get_sound("theme"), 0.0f, &hook);
        EXPECT_TRUE(hook.is_streaming());
        EXPECT_EQ(hook.get_channel(), nullptr);
        fmod::sound* stream = only_stream();
        std::uint32_t mode = 0;
        stream->get_mode(&mode);
        EXPECT_EQ(mode, fmod::mode_2d | fmod::mode_loop_normal | fmod::mode_nonblocking | fmod::mode_create_stream);

        ASSERT_TRUE(system().wait_for_file_thread_idle());
        EXPECT_TRUE(stream->is_file_open());
        sounds.update_streaming_sounds();
        ASSERT_TRUE(hook.is_playing());
        EXPECT_EQ(hook.get_length_in_ms(), 2000u);
        int priority = -1;
        hook.get_channel()->get_priority(&priority);
        EXPECT_EQ(priority, 10);

        bool is_muted = true;
        stream->script_open_state(fmod::scripted_open_state{fmod::open_state::ready, 40, true, true});
        sounds.update_streaming_sounds();
        hook.get_channel()->get_mute(&is_muted);
        EXPECT_TRUE(is_muted);
        stream->script_open_state(std::nullopt);
        sounds.update_streaming_sounds();
        hook.get_channel()->get_mute(&is_muted);
        EXPECT_FALSE(is_muted);

        // Looping: still there long after its length.
        advance_ms(5000);
        sounds.release_finished_streaming_sounds(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 1u);

        hook.stop();
        release_until_empty(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
        EXPECT_FALSE(hook.is_streaming());
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }

    TEST_F(fmod_streaming_sound_test, a_looping_stream_stopped_before_it_opened_is_never_heard)
    {
        start();
        // Stopped before FMOD began to open it: the open never happens.
        system().set_file_thread_held(true);
        fmod_sound_hook waiting;
        sounds.play_sound(sound_channel_group::music, get_sound("theme"), 1.0f, &waiting);
        waiting.stop();
        sounds.update_streaming_sounds();
        sounds.release_finished_streaming_sounds(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
        system().set_file_thread_held(false);

        // Stopped after FMOD opened the file but before the stream was ready:
        // the record goes once the file is closed.
        fmod_sound_hook opened;
        sounds.play_sound(sound_channel_group::music, get_sound("theme"), 1.0f, &opened);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        fmod::sound* stream = only_stream();
        stream->script_open_state(fmod::scripted_open_state{fmod::open_state::loading, 10, false, true});
        sounds.update_streaming_sounds();
        opened.stop();
        sounds.update_streaming_sounds();
        EXPECT_EQ(stream->get_play_count(), 0u);

        system().set_file_thread_held(true);
        sounds.release_finished_streaming_sounds(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 1u);
        EXPECT_EQ(resources.get_open_stream_count(), 1u);
        system().set_file_thread_held(false);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
        sounds.release_finished_streaming_sounds(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
        EXPECT_EQ(system().get_playing_channel_count(), 0);
    }

    TEST_F(fmod_streaming_sound_test, a_stream_that_ended_is_released_and_its_hook_unlinked)
    {
        start();
        fmod_sound_hook hook;
        sounds.play_sound(sound_channel_group::dialogue, get_sound("briefing"), 1.0f, &hook);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        sounds.update_streaming_sounds();
        ASSERT_TRUE(hook.is_playing());
        sounds.release_finished_streaming_sounds(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 1u);
        advance_ms(1000);
        EXPECT_FALSE(hook.is_playing());
        release_until_empty(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
        EXPECT_FALSE(hook.is_streaming());
        hook.stop();
    }

    TEST_F(fmod_streaming_sound_test, a_refused_or_unopened_stream_without_a_hook_is_released)
    {
        start();
        settings.sound_group_max_counts[static_cast<u64>(sound_group::ability)]->set_from_string("0");
        sounds.play_sound(sound_channel_group::dialogue, get_sound("briefing"), 1.0f, nullptr);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        sounds.update_streaming_sounds();
        EXPECT_EQ(system().get_playing_channel_count(), 0);
        release_until_empty(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);

        // The file went before FMOD opened it: "not found", reported once.
        write_ogg("radio", 1000);
        write_sound("radio", R"({"is_streaming": true})");
        system().set_file_thread_held(true);
        sounds.play_sound(sound_channel_group::dialogue, get_sound("radio"), 1.0f, nullptr);
        const std::filesystem::path radio_path = folders.path("base/sounds/radio.ogg");
        std::filesystem::remove(radio_path);
        velk::testing::handler_recorder recorder;
        system().set_file_thread_held(false);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        sounds.update_streaming_sounds();
        EXPECT_THAT(recorder.alert_texts(),
                    ::testing::ElementsAre(::testing::HasSubstr("Open file failed. path='" + radio_path.string()),
                                           "FAILED(ss->sound->getOpenState(&open_state, &percent_buffered, "
                                           "&starving, &disk_busy)). FMOD error 18 - File not found."));
        EXPECT_TRUE(recorder.assert_texts().empty());
        release_until_empty(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
    }

    TEST_F(fmod_streaming_sound_test, a_looping_stream_whose_hook_goes_before_it_starts_never_plays)
    {
        start();
        system().set_file_thread_held(true);
        auto hook = std::make_unique<fmod_sound_hook>();
        sounds.play_sound(sound_channel_group::music, get_sound("theme"), 1.0f, hook.get());
        hook.reset();
        system().set_file_thread_held(false);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        sounds.update_streaming_sounds();
        EXPECT_EQ(system().get_playing_channel_count(), 0);
        release_until_empty(false);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
    }

    TEST_F(fmod_streaming_sound_test, shut_down_waits_for_every_stream_file_to_close)
    {
        start();
        fmod_sound_hook theme;
        sounds.play_sound(sound_channel_group::music, get_sound("theme"), 1.0f, &theme);
        sounds.play_sound(sound_channel_group::dialogue, get_sound("briefing"), 1.0f, nullptr);
        ASSERT_TRUE(system().wait_for_file_thread_idle());
        sounds.update_streaming_sounds();
        theme.stop();
        velk::testing::handler_recorder recorder(error_handler_result::skip, true);
        sounds.shutdown();
        EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{"Cleaning up 2 streaming sound(s)..."});
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }

    TEST_F(fmod_streaming_sound_test,
           plays_from_another_thread_and_file_reads_on_fmods_thread_are_safe_during_the_clean_up)
    {
        start();
        fmod_sound& briefing = get_sound("briefing");
        std::atomic<bool> is_done = false;
        constexpr int play_count = 300;
        std::thread render_thread([&] {
            for (int i = 0; i < play_count; ++i)
            {
                sounds.play_sound(sound_channel_group::dialogue, briefing, 1.0f, nullptr);
            }
            is_done = true;
        });
        // Meanwhile the main thread reads files through the resource system
        // as FMOD's file thread does.
        const resource_address address = briefing.get_address();
        while (!is_done)
        {
            sounds.update_streaming_sounds();
            sounds.release_finished_streaming_sounds(true);
            EXPECT_FALSE(resources.read_all(address).data_size == 0);
        }
        render_thread.join();
        release_until_empty(true);
        EXPECT_EQ(sounds.get_streaming_sound_count(), 0u);
        EXPECT_EQ(resources.get_open_stream_count(), 0u);
    }
} // namespace velk
