#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(unit_queries_test, seeds_truncate_toward_zero_and_wrap_with_fixed_results_outside_the_range)
        {
            // id 7 at x = -0.35 gives 7 + (-3) and at x = 12.06 gives 7 + 120.
            EXPECT_EQ(u64{7} + convert_seed_coordinate(-0.35 * 10.0), 4u);
            EXPECT_EQ(u64{7} + convert_seed_coordinate(12.06 * 10.0), 127u);
            constexpr f64 two_to_63 = 9223372036854775808.0;
            EXPECT_EQ(convert_seed_coordinate(two_to_63), u64{1} << 63);
            EXPECT_EQ(convert_seed_coordinate(two_to_63 + 4096.0), (u64{1} << 63) + 4096u);
            EXPECT_EQ(convert_seed_coordinate(std::numeric_limits<f64>::quiet_NaN()), 0u);
            EXPECT_EQ(convert_seed_coordinate(std::numeric_limits<f64>::infinity()), 0u);
            EXPECT_EQ(convert_seed_coordinate(-std::numeric_limits<f64>::infinity()), 0u);
            EXPECT_EQ(convert_seed_coordinate(4.0 * two_to_63), 0u);

            test_world world;
            unit* const ship = world.create_unit("test_ship", nullptr, nullptr, {12.06, 0.0, 0.0});
            EXPECT_EQ(make_random_seed(*ship), u64{ship->get_id().raw_value()} + 120u);
        }

        TEST(unit_queries_test, operational_status_positions_and_shared_kill_experience)
        {
            test_world world;
            player* const killer_owner = world.add_player(0);
            player* const ally = world.add_player(1);
            player* const victim_owner = world.add_player(2);
            killer_owner->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *ally, true);
            ally->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *killer_owner, true);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();

            unit* const ship = world.create_unit("test_ship", galaxy.b, killer_owner, {20'000.0, 0.0, 0.0});
            unit* const twin = world.create_unit("test_ship", galaxy.b, ally, {20'000.0, 0.0, 0.0});
            unit* const third = world.create_unit("test_ship", galaxy.b, killer_owner, {20'500.0, 0.0, 0.0});
            unit* const victim = world.create_unit("test_ship", galaxy.b, victim_owner, {21'000.0, 0.0, 0.0});

            // Coincident positions: no direction, distance 0.
            EXPECT_FALSE(get_direction_to(*ship, *twin).has_value());
            EXPECT_EQ(get_distance_to(*ship, *twin), 0.f);
            EXPECT_EQ(get_direction_to(*ship, *third), (float3{1.f, 0.f, 0.f}));
            EXPECT_EQ(get_planar_distance_to(*ship, *third), 500.f);

            // Crippled: not operational unless ignored; docked strikecraft never.
            ship->get_health().max_crippled_hull_points = 10.f;
            ship->get_health().current_hull_points = 5.f;
            EXPECT_EQ(get_unit_operational_status(*ship, false), unit_operational_status::not_operational);
            EXPECT_EQ(get_unit_operational_status(*ship, true), unit_operational_status::operational);

            // 9 experience among the three units of the killer's side in the well.
            ASSERT_NE(ship->get_levels(), nullptr);
            distribute_kill_experience(world.sim, victim, ship, 9.f);
            for (const unit* each : {ship, twin, third})
            {
                EXPECT_EQ(each->get_levels()->experience, 3.f);
            }
            EXPECT_EQ(victim->get_levels()->experience, 0.f);
            // A friendly kill shares nothing.
            distribute_kill_experience(world.sim, twin, ship, 9.f);
            EXPECT_EQ(ship->get_levels()->experience, 3.f);

            // The units in range include the unit itself.
            std::vector<unit*> in_range;
            find_units_in_range_in_gravity_well(in_range, 0.f, *ship, false);
            EXPECT_TRUE(contains(in_range, ship));
            EXPECT_TRUE(contains(in_range, twin));
            EXPECT_FALSE(contains(in_range, victim));
        }

        TEST(unit_queries_test, dialogue_emotion_follows_the_supply_ratio_of_the_well)
        {
            test_world world;
            player* const owner = world.add_player(0);
            player* const enemy = world.add_player(1);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            // The unit uniforms' thresholds: smug above a ratio of 2, scared
            // below 2.
            const unit_uniforms& uniforms = world.sim.get_uniforms().unit;
            ASSERT_EQ(uniforms.dialogue_smug_supply_ratio_threshold, 2.f);
            ASSERT_EQ(uniforms.dialogue_scared_supply_ratio_threshold, 2.f);
            unit* const ship = world.create_unit("unit_carrier", nullptr, owner);
            EXPECT_EQ(get_dialogue_emotion_type(world.sim, *ship), unit_dialogue_emotion_type::neutral);
            change_unit_gravity_wells_and_phase_lane(
                world.sim, *ship, unit_gravity_wells_and_phase_lane::make_in_gravity_well(galaxy.b), true);
            // No supply on either side: a ratio of 1, below 2.
            EXPECT_EQ(get_dialogue_emotion_type(world.sim, *ship), unit_dialogue_emotion_type::scared);
            // Attack ships of the same supply: the defensive supply counts.
            ASSERT_GT(ship->get_definition()->get_supply_cost(), 0);
            for (int i = 0; i < 3; ++i)
            {
                world.create_unit("unit_carrier", galaxy.b, enemy);
            }
            EXPECT_EQ(get_dialogue_emotion_type(world.sim, *ship), unit_dialogue_emotion_type::scared);
            // 6 against 3: exactly 2 is neither.
            for (int i = 0; i < 5; ++i)
            {
                world.create_unit("unit_carrier", galaxy.b, owner);
            }
            EXPECT_EQ(get_dialogue_emotion_type(world.sim, *ship), unit_dialogue_emotion_type::neutral);
            world.create_unit("unit_carrier", galaxy.b, owner);
            EXPECT_EQ(get_dialogue_emotion_type(world.sim, *ship), unit_dialogue_emotion_type::smug);
        }
    } // namespace
} // namespace velk
