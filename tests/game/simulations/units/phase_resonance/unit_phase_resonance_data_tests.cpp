#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        constexpr i32 resonance_none = no_phase_resonance_level;

        TEST(unit_phase_resonance_test, bonus_durations_as_a_table)
        {
            const struct
            {
                f32 base, additive, scalar, seconds;
                u32 ticks;
            } cases[] = {
                {10.f, 0.f, 0.f, 10.f, 1000}, // ceil(10 x 99.99999) stays 1000
                {10.f, 0.f, -1.f, 5.f, 500},  // a scalar of -1 halves
                {10.f, 0.f, 1.f, 20.f, 2000},  {10.f, 2.f, 0.5f, 18.f, 1800},
                {10.f, -20.f, 0.f, 0.f, 0},    // below zero: expires at once
                {0.015f, 0.f, 0.f, 0.015f, 2}, // a part of a tick counts whole
            };
            for (const auto& each : cases)
            {
                const f32 seconds = get_phase_resonance_bonus_duration(each.base, each.additive, each.scalar);
                EXPECT_FLOAT_EQ(seconds, each.seconds);
                EXPECT_EQ(get_phase_resonance_bonus_ticks(seconds), each.ticks) << each.base << " " << each.scalar;
            }
        }

        struct resonance_scene
        {
            test_world world;
            velk::player* owner = nullptr;
            test_world::small_galaxy galaxy;
            unit* carrier = nullptr;
            unit* fighter = nullptr;

            explicit resonance_scene(const char* definition)
            {
                owner = world.add_player(0, definition);
                galaxy = world.place_small_galaxy();
                carrier = world.create_unit("unit_carrier", galaxy.a, owner, {1000.0, 0.0, 0.0});
                fighter = world.create_unit("unit_fighter", galaxy.a, owner, {1100.0, 0.0, 0.0});
                carrier->get_carrier_data()->add_strikecraft(*fighter, 0);
            }

            void enter_lane()
            {
                change_unit_gravity_wells_and_phase_lane(world.sim, *carrier,
                                                         {nullptr, galaxy.b, galaxy.lane_ab, nullptr}, false);
            }
            void leave_lane()
            {
                change_unit_gravity_wells_and_phase_lane(world.sim, *carrier, {galaxy.b, nullptr, nullptr, nullptr},
                                                         false);
            }
        };

        TEST(unit_phase_resonance_test, a_carrier_in_a_lane_carries_the_owners_levels_to_its_strikecraft_until_expiry)
        {
            resonance_scene scene("test_player_with_resonance");
            scene.world.run_until_tick(5);
            unit_phase_resonance_data& carried = *scene.carrier->get_phase_resonance_data();
            unit_phase_resonance_data& fighter = *scene.fighter->get_phase_resonance_data();

            // No level bought yet: entering leaves both inactive.
            scene.enter_lane();
            EXPECT_FALSE(carried.is_active());
            EXPECT_FALSE(fighter.is_active());
            scene.leave_lane();

            scene.owner->phase_resonance.push_track_levels({0, resonance_none, resonance_none});
            scene.enter_lane();
            for (const unit_phase_resonance_data* data : {&carried, &fighter})
            {
                EXPECT_TRUE(data->is_active());
                EXPECT_FALSE(data->get_expire_tick().has_value());
                EXPECT_EQ(data->get_track_levels(), (phase_resonance_track_levels{0, resonance_none, resonance_none}));
            }
            const player_definition& definition = *scene.owner->get_definition();
            EXPECT_EQ(carried.get_track_level_value(*scene.owner, 0), &definition.phase_resonance->levels[0]);
            EXPECT_EQ(carried.get_track_level_value(*scene.owner, 1), nullptr);

            // Leaving starts the 10 s of bonus for both.
            const u32 left = scene.world.sim.get_current_tick().value();
            scene.leave_lane();
            EXPECT_EQ(carried.get_expire_tick(), simulation_tick(left + 1000));
            EXPECT_EQ(fighter.get_expire_tick(), simulation_tick(left + 1000));

            // The tick step ends it after the expiry, within one bucket round.
            while (carried.is_active() && scene.world.sim.get_current_tick().value() < left + 1100)
            {
                scene.world.run_tick();
            }
            const u32 ended = scene.world.sim.get_current_tick().value();
            EXPECT_GT(ended, left + 1000);
            EXPECT_LE(ended, left + 1000 + 75);
            EXPECT_FALSE(carried.is_active());
            EXPECT_EQ(carried.get_track_levels(),
                      (phase_resonance_track_levels{resonance_none, resonance_none, resonance_none}));
        }

        TEST(unit_phase_resonance_test, an_owner_change_ends_it_and_foreign_levels_give_nothing)
        {
            resonance_scene scene("test_player_with_resonance");
            // A level the definition does not have (five levels: 0 to 4).
            scene.owner->phase_resonance.push_track_levels({resonance_none, 7, resonance_none});
            scene.enter_lane();
            unit_phase_resonance_data& carried = *scene.carrier->get_phase_resonance_data();
            ASSERT_TRUE(carried.is_active());
            {
                handler_recorder recorder;
                EXPECT_EQ(carried.get_track_level_value(*scene.owner, 1), nullptr);
                EXPECT_EQ(carried.get_track_level_value(*scene.owner, 3), nullptr);
                EXPECT_EQ(recorder.alert_texts().size() + recorder.assert_texts().size(), 2u);
            }
            velk::player* const other = scene.world.add_player(1);
            change_unit_owner_player(scene.world.sim, *scene.carrier, other, false, true, true);
            EXPECT_FALSE(carried.is_active());
            EXPECT_FALSE(scene.fighter->get_phase_resonance_data()->is_active());
        }

        TEST(unit_phase_resonance_test, a_player_without_phase_resonance_gives_none)
        {
            resonance_scene scene("test_player");
            scene.owner->phase_resonance.push_track_levels({0, 0, 0});
            scene.enter_lane();
            EXPECT_FALSE(scene.carrier->get_phase_resonance_data()->is_active());
        }
    } // namespace
} // namespace velk
