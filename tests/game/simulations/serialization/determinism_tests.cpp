// The determinism contract, rerun by every issue that adds simulation state
// (grow tests/game/test_world/determinism_harness.cpp, not these tests).
#include "game/simulations/checksums/simulation_checksum.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velk::testing
{
    namespace
    {
        // Both worlds run the same commands tick by tick and agree at every
        // tick on the full checksum.
        void expect_same_ticks(test_world& a, test_world& b, u32 count)
        {
            for (u32 i = 0; i < count; ++i)
            {
                run_determinism_ticks(a, 1);
                run_determinism_ticks(b, 1);
                const simulation_checksum checksum_a = a.sim.make_checksum(simulation_checksum_quality::full, nullptr);
                const simulation_checksum checksum_b = b.sim.make_checksum(simulation_checksum_quality::full, nullptr);
                ASSERT_EQ(checksum_a, checksum_b) << checksum_a.to_string() << "\n" << checksum_b.to_string();
            }
            EXPECT_EQ(find_simulation_differences(a.sim, b.sim), std::vector<std::string>{});
        }

        // A populated world after 120 ticks, with dead ships waiting.
        void prepare_saved_world(test_world& world)
        {
            populate_determinism_world(world);
            run_determinism_ticks(world, 120);
            queue_dead_ships(world, 2);
        }

        struct state_form
        {
            const char* name;
            // Writes the world and reads it back into the fresh one, then
            // writes the fresh one: both writes must be the same bytes.
            std::function<void(test_world& original, test_world& loaded)> round_trip;
        };

        template <typename Write, typename Read> state_form make_state_form(const char* name, Write write, Read read)
        {
            return {name, [write, read](test_world& original, test_world& loaded) {
                        const auto written = write(original);
                        std::string error;
                        ASSERT_TRUE(read(loaded, written, &error)) << error;
                        EXPECT_TRUE(write(loaded) == written);
                    }};
        }
    } // namespace

    TEST(determinism_test, every_thread_count_gives_the_serial_bits_at_every_tick_and_the_same_state_data)
    {
        constexpr u32 tick_count = 300;
        const determinism_run serial = run_determinism_world(0, tick_count);
        ASSERT_EQ(serial.checksums.size(), tick_count);
        for (const u32 threads : {1u, 2u, 8u})
        {
            for (int repeat = 0; repeat < 2; ++repeat)
            {
                SCOPED_TRACE(fmt::format("{} threads, run {}", threads, repeat));
                const determinism_run parallel = run_determinism_world(threads, tick_count);
                for (u32 i = 0; i < tick_count; ++i)
                {
                    ASSERT_EQ(parallel.checksums[i], serial.checksums[i]) << "tick " << i << "\n"
                                                                          << parallel.checksums[i].to_string() << "\n"
                                                                          << serial.checksums[i].to_string();
                }
                EXPECT_TRUE(parallel.state_data == serial.state_data);
            }
        }
    }

    TEST(determinism_test, a_state_written_and_read_back_in_every_form_runs_on_as_the_original)
    {
        const state_form forms[] = {
            make_state_form("state data", write_state_data, read_state_data),
            make_state_form("json", write_state_json, read_state_json),
            make_state_form("binary stream", write_state_binary, read_state_binary),
        };
        for (const state_form& form : forms)
        {
            SCOPED_TRACE(form.name);
            test_world original;
            prepare_saved_world(original);
            ASSERT_FALSE(original.sim.get_units()._dead_units_to_release.empty());
            test_world loaded(test_world_options::not_set_up());
            form.round_trip(original, loaded);
            EXPECT_EQ(find_simulation_differences(original.sim, loaded.sim), std::vector<std::string>{});
            EXPECT_EQ(loaded.listener.events().back(), "loaded");
            expect_same_ticks(original, loaded, 150);
        }
    }

    TEST(determinism_test, a_replay_from_the_same_start_gives_the_same_ticks)
    {
        test_world recorded;
        test_world replayed;
        populate_determinism_world(recorded);
        populate_determinism_world(replayed);
        expect_same_ticks(recorded, replayed, 200);
        // A replay that starts from a state the recording saved.
        test_world resumed(test_world_options::not_set_up());
        std::string error;
        ASSERT_TRUE(read_state_data(resumed, write_state_data(recorded), &error)) << error;
        expect_same_ticks(recorded, resumed, 100);
    }
} // namespace velk::testing
