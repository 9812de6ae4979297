#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/production_commands.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_state_text;
        using velk::testing::test_world;
        using velk::testing::write_state_text;

        // A player that may build the game's one exotic kind, with an
        // exotic factory in a well.
        struct exotic_command_scene
        {
            exotic_command_scene()
            {
                builder = world.add_player(0, "test_player_exotics");
                well = world.place_gravity_well({});
                factory = world.create_unit("test_factory", well, builder);
                // Enough for every build below; each costs 100 credits and
                // 50 crystal.
                builder->command_state.assets = {1e9f, 1e9f, 1e9f};
            }

            void execute(command& executed) { executed.execute(world.sim, builder->get_player_index()); }

            std::vector<u32> queued_ids() const
            {
                std::vector<u32> ids;
                for (const player_exotic_deliverable& each : builder->exotics.deliverables)
                {
                    ids.push_back(each.id.raw_value());
                }
                return ids;
            }

            test_world world;
            player* builder = nullptr;
            unit* well = nullptr;
            unit* factory = nullptr;
        };

        void fill_exotic_build(build_exotic_command& build, u64 count)
        {
            build.exotic_index = exotic_type_index(0);
            build.count = count;
        }

        TEST(exotic_command_execution_test, builds_queue_with_growing_ids_and_each_change_is_heard)
        {
            exotic_command_scene scene;
            scene.world.listener.clear();
            build_exotic_command build;
            fill_exotic_build(build, 3);
            scene.execute(build);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1, 2}));
            EXPECT_EQ(scene.world.listener.events_starting_with("player_exotics_changed").size(), 3u);

            // A player without the kind in its definition, or without an
            // exotic factory, builds nothing.
            player* const other = scene.world.add_player(1);
            build_exotic_command refused;
            fill_exotic_build(refused, 2);
            refused.execute(scene.world.sim, other->get_player_index());
            EXPECT_TRUE(other->exotics.deliverables.empty());
            EXPECT_EQ(other->exotics.get_can_build_exotic_status(scene.world.sim, *other, exotic_type_index(0)),
                      simulation_query_status(simulation_query_status_type::exotic_type_is_not_buildable_ever));
            player* const no_factory = scene.world.add_player(2, "test_player_exotics");
            EXPECT_EQ(
                no_factory->exotics.get_can_build_exotic_status(scene.world.sim, *no_factory, exotic_type_index(0)),
                simulation_query_status(simulation_query_status_type::exotic_factory_does_not_exist));
            // A kind the uniforms do not hold is never buildable.
            EXPECT_EQ(scene.builder->exotics.get_can_build_exotic_status(scene.world.sim, *scene.builder,
                                                                         exotic_type_index(1)),
                      simulation_query_status(simulation_query_status_type::exotic_type_is_not_buildable_ever));

            // A huge count does bounded work.
            build_exotic_command huge;
            fill_exotic_build(huge, std::numeric_limits<u64>::max());
            scene.execute(huge);
            EXPECT_EQ(scene.builder->exotics.deliverables.size(), 3u + max_command_repetitions);
            EXPECT_EQ(scene.builder->exotics.next_deliverable_id.raw_value(), 3u + max_command_repetitions);
        }

        TEST(exotic_command_execution_test, a_build_pays_its_price_and_the_factory_takes_its_build_time)
        {
            exotic_command_scene scene;
            player& builder = *scene.builder;
            builder.command_state.assets = {250.f, 0.f, 120.f};
            build_exotic_command build;
            fill_exotic_build(build, 3);
            scene.world.run_tick([&](simulation_tick) { scene.execute(build); });
            // Two are paid (100 credits, 50 crystal each); the third finds
            // too few credits and ends the loop.
            ASSERT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1}));
            EXPECT_EQ(builder.command_state.assets, (asset_values{50.f, 0.f, 20.f}));
            EXPECT_EQ(builder.exotics.deliverables[0].price, (asset_values{100.f, 0.f, 50.f}));
            EXPECT_EQ(builder.exotics.get_can_build_exotic_status(scene.world.sim, builder, exotic_type_index(0)),
                      simulation_query_status(simulation_query_status_type::insufficient_credits));

            // Ten seconds of 250 ms steps at the one factory: the front entry
            // only.
            const u64 held = builder.command_state.exotic_counts[0];
            scene.world.run_ticks(500);
            EXPECT_NEAR(builder.exotics.deliverables[0].percentage_progress, 0.5f, 0.0251f);
            EXPECT_EQ(builder.exotics.deliverables[1].percentage_progress, 0.f);
            scene.world.listener.clear();
            // Forty steps of 0.025 sum to just below 1 in single precision:
            // the forty-first finishes it.
            scene.world.run_ticks(475);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1}));
            scene.world.run_ticks(50);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{1}));
            EXPECT_EQ(builder.command_state.exotic_counts[0], held + 1);
            EXPECT_EQ(builder.statistics.accumulated_statistic_values[static_cast<std::size_t>(
                          player_statistic_type::exotics_built_from_factory)],
                      1.f);
            EXPECT_EQ(scene.world.listener.events_starting_with("player_exotics_changed").size(), 1u);

            // Stopping the untouched entry refunds its whole price.
            scene.world.run_tick();
            stop_build_exotic_command stop;
            stop.exotic_index = exotic_type_index(0);
            stop.count = 1;
            builder.command_state.assets = {};
            builder.exotics.deliverables[0].percentage_progress = 0.f;
            scene.world.run_tick([&](simulation_tick) { scene.execute(stop); });
            EXPECT_TRUE(builder.exotics.deliverables.empty());
            EXPECT_EQ(builder.command_state.assets, (asset_values{100.f, 0.f, 50.f}));

            // With instant builds the next step finishes an entry.
            builder.command_state.assets = {1e9f, 1e9f, 1e9f};
            builder.options.set_enabled(player_option::instant_build, true);
            fill_exotic_build(build, 1);
            scene.world.run_tick([&](simulation_tick) { scene.execute(build); });
            scene.world.run_ticks(25);
            EXPECT_TRUE(builder.exotics.deliverables.empty());
            EXPECT_EQ(builder.command_state.exotic_counts[0], held + 2);
        }

        TEST(exotic_command_execution_test, stops_take_the_least_progress_first_and_refund_by_progress)
        {
            exotic_command_scene scene;
            player_exotics& exotics = scene.builder->exotics;
            exotics.deliverables = {{player_exotic_deliverable_id(0), exotic_type_index(0), {10.f, 0.f, 0.f}, 0.3f},
                                    {player_exotic_deliverable_id(1), exotic_type_index(0), {20.f, 0.f, 0.f}, 0.1f},
                                    {player_exotic_deliverable_id(2), exotic_type_index(0), {40.f, 0.f, 0.f}, 0.1f},
                                    {player_exotic_deliverable_id(3), exotic_type_index(0), {80.f, 4.f, 0.f}, 0.f}};
            exotics.next_deliverable_id = player_exotic_deliverable_id(4);
            const f32 fraction = scene.world.sim.get_uniforms().player.refund_percentage;
            const asset_values before = scene.builder->command_state.assets;

            // The entry with no progress comes back whole.
            stop_build_exotic_command stop;
            stop.exotic_index = exotic_type_index(0);
            stop.count = 1;
            scene.execute(stop);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 1, 2}));
            EXPECT_FLOAT_EQ(scene.builder->command_state.assets.credits, before.credits + 80.f);
            EXPECT_FLOAT_EQ(scene.builder->command_state.assets.metal, before.metal + 4.f);

            // Of two at 0.1 the first goes, refunded by the fraction.
            scene.execute(stop);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{0, 2}));
            EXPECT_FLOAT_EQ(scene.builder->command_state.assets.credits, before.credits + 80.f + 20.f * fraction);

            // One entry by its id, once; an id no entry has stops nothing.
            stop_build_exotic_command by_id;
            by_id.deliverable_id = named_integral<u32>(0);
            by_id.count = 5;
            scene.execute(by_id);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{2}));
            scene.execute(by_id);
            EXPECT_EQ(scene.queued_ids(), (std::vector<u32>{2}));

            // A count past the queue ends when the kind runs out.
            stop.count = std::numeric_limits<u64>::max();
            scene.execute(stop);
            EXPECT_TRUE(exotics.deliverables.empty());
            EXPECT_EQ(exotics.next_deliverable_id.raw_value(), 4u);
        }

        TEST(exotic_command_execution_test, a_move_goes_to_the_index_or_the_end)
        {
            struct move_case
            {
                u32 id;
                u64 to_index;
                std::vector<u32> expected;
            };
            const move_case cases[] = {
                {3, 0, {3, 0, 1, 2}}, {3, 2, {0, 1, 3, 2}},
                {0, 3, {1, 2, 3, 0}}, {0, std::numeric_limits<u64>::max(), {1, 2, 3, 0}},
                {1, 1, {0, 1, 2, 3}}, {9, 0, {0, 1, 2, 3}},
            };
            for (const move_case& each : cases)
            {
                SCOPED_TRACE(each.id);
                exotic_command_scene moved;
                build_exotic_command fill;
                fill_exotic_build(fill, 4);
                moved.execute(fill);
                moved.world.listener.clear();
                move_build_exotic_command move;
                move.deliverable_id = named_integral<u32>(each.id);
                move.to_index = each.to_index;
                moved.execute(move);
                EXPECT_EQ(moved.queued_ids(), each.expected);
                EXPECT_EQ(moved.world.listener.events_starting_with("player_exotics_changed").size(),
                          each.id < 4 ? 1u : 0u);
            }
        }

        TEST(exotic_command_execution_test, a_saved_queue_reads_back_and_bad_queues_are_refused)
        {
            exotic_command_scene scene;
            player_exotics written;
            written.deliverables = {{player_exotic_deliverable_id(4), exotic_type_index(0), {1.5f, 0.f, 2.f}, 0.25f},
                                    {player_exotic_deliverable_id(2), exotic_type_index(0), {}, 0.f}};
            written.next_deliverable_id = player_exotic_deliverable_id(5);
            player_exotics read_back;
            EXPECT_TRUE(read_state_text(scene.world, write_state_text(scene.world, written), read_back).empty());
            EXPECT_EQ(read_back.deliverables, written.deliverables);
            EXPECT_EQ(read_back.next_deliverable_id, written.next_deliverable_id);
            EXPECT_EQ(make_checksum(read_back), make_checksum(written));

            struct bad_case
            {
                const char* text;
                const char* error;
            };
            const bad_case cases[] = {
                {R"({"next_deliverable_id": 3, "deliverables": [{"id": 1, "exotic_index": 0, "price": {},
                    "percentage_progress": 0}, {"id": 1, "exotic_index": 0, "price": {}, "percentage_progress": 0}]})",
                 "duplicate exotic deliverable id"},
                {R"({"next_deliverable_id": 1, "deliverables": [{"id": 1, "exotic_index": 0, "price": {},
                    "percentage_progress": 0}]})",
                 "exotic deliverable id not below next_deliverable_id"},
                {R"({"next_deliverable_id": 3, "deliverables": [{"id": 1, "exotic_index": 10, "price": {},
                    "percentage_progress": 0}]})",
                 "exotic deliverable of no exotic kind"},
            };
            for (const bad_case& each : cases)
            {
                SCOPED_TRACE(each.text);
                player_exotics refused;
                const std::vector<std::string> errors = read_state_text(scene.world, each.text, refused);
                ASSERT_FALSE(errors.empty());
                EXPECT_NE(errors.front().find(each.error), std::string::npos) << errors.front();
            }
        }
    } // namespace
} // namespace velk
