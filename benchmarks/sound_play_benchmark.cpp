#include "engine/resources/resource_ptr.h"
#include "engine/resources/resource_system.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_data.h"
#include "engine/sounds/fmod_sound_data_factory.h"
#include "engine/sounds/fmod_sound_factory.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/sounds/sound_settings.h"
#include "sdk/fmod/fmod.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/ogg_headers.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
    constexpr int plays_per_frame = 1000;

    // A running sound system over a temporary data folder holding an
    // interface click and a streamed briefing.
    class sound_bench_world
    {
      public:
        sound_bench_world()
        {
            std::filesystem::create_directories(_folder / "sounds");
            velk::testing::write_file_bytes(_folder / "sounds/click.ogg", velk::testing::make_ogg_headers(48000, 4800));
            velk::testing::write_file_bytes(_folder / "sounds/briefing.ogg",
                                            velk::testing::make_ogg_headers(48000, 480000));
            velk::testing::write_file_bytes(_folder / "sounds/briefing.sound", R"({"is_streaming": true})");
            resources.set_providers(
                {velk::resource_provider(_folder.path(), velk::resource_provider_type::base_folder)});
            velk::resource_ptr<velk::fmod_sound>::s_factory = &sound_factory;
            velk::resource_ptr<velk::fmod_sound_data>::s_factory = &data_factory;
            if (!sounds.initialize())
            {
                std::abort();
            }
        }

        ~sound_bench_world()
        {
            sound_factory.release_all();
            data_factory.release_all();
            sounds.shutdown();
            velk::resource_ptr<velk::fmod_sound>::s_factory = nullptr;
            velk::resource_ptr<velk::fmod_sound_data>::s_factory = nullptr;
        }

        velk::fmod_sound& get_sound(const char* id)
        {
            return *sound_factory.get_resource(velk::resource_id(id, "benchmark"), nullptr);
        }

      private:
        velk::testing::temp_folder _folder;

      public:
        velk::resource_system resources{nullptr};
        velk::sound_settings settings;
        velk::fmod_sound_system sounds{settings, data_factory, resources};
        velk::fmod_sound_data_factory data_factory{resources, sounds};
        velk::fmod_sound_factory sound_factory{resources};
    };

    // One frame's worth of interface sounds through the sound system.
    void play_sound_1000_per_frame(benchmark::State& state)
    {
        sound_bench_world world;
        velk::fmod_sound& click = world.get_sound("click");
        for (auto _ : state)
        {
            for (int i = 0; i < plays_per_frame; ++i)
            {
                world.sounds.play_sound(velk::sound_channel_group::gui, click, 1.0f, nullptr);
            }
            world.sounds.update();
        }
        state.SetItemsProcessed(state.iterations() * plays_per_frame);
    }
    BENCHMARK(play_sound_1000_per_frame)->Unit(benchmark::kMicrosecond);

    // The same count of the stand-in's bare play call: the floor of the above.
    void bare_fmod_play_1000_per_frame(benchmark::State& state)
    {
        sound_bench_world world;
        velk::sdk::fmod::sound* sample = world.get_sound("click").get_resolved_data()->get_fmod_sound();
        velk::sdk::fmod::channel_group* gui = world.sounds.get_channel_group(velk::sound_channel_group::gui);
        velk::sdk::fmod::system& system = *world.sounds.get_system();
        for (auto _ : state)
        {
            for (int i = 0; i < plays_per_frame; ++i)
            {
                velk::sdk::fmod::channel* channel = nullptr;
                system.play_sound(sample, gui, false, &channel);
                benchmark::DoNotOptimize(channel);
            }
            system.update();
        }
        state.SetItemsProcessed(state.iterations() * plays_per_frame);
    }
    BENCHMARK(bare_fmod_play_1000_per_frame)->Unit(benchmark::kMicrosecond);

    // The once-a-second clean-up pass over streams that are all still
    // waiting to start (nothing to release), against an empty list.
    void streaming_cleanup_pass(benchmark::State& state)
    {
        sound_bench_world world;
        velk::fmod_sound& briefing = world.get_sound("briefing");
        const auto stream_count = static_cast<int>(state.range(0));
        world.sounds.get_system()->set_file_thread_held(true);
        for (int i = 0; i < stream_count; ++i)
        {
            world.sounds.play_sound(velk::sound_channel_group::dialogue, briefing, 1.0f, nullptr);
        }
        for (auto _ : state)
        {
            world.sounds.release_finished_streaming_sounds(false);
        }
        if (world.sounds.get_streaming_sound_count() != static_cast<velk::u64>(stream_count))
        {
            state.SkipWithError("streams were released");
        }
        world.sounds.get_system()->set_file_thread_held(false);
    }
    BENCHMARK(streaming_cleanup_pass)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
} // namespace
