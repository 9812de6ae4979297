#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(planet_player_knowledge_test, every_detecting_player_sees_the_planet_and_its_maxima)
        {
            test_world world;
            player* const owner = world.add_player(1, "test_player_planets");
            player* const viewer = world.add_player(4);
            unit* const planet = world.place_planet(world.place_gravity_well({}), {});
            planet_data& data = *planet->get_planet_data();
            EXPECT_FALSE(data.get_player_data(viewer->get_player_index())->last_detected_tick.has_value());

            world.run_ticks(3);
            change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            data.current_health_points = 30.f;
            data.update_player_knowledge(world.sim);
            for (const player* each : {owner, viewer})
            {
                const planet_player_data& record = *data.get_player_data(each->get_player_index());
                EXPECT_EQ(record.last_detected_tick, simulation_tick(3));
                const planet_snapshot& seen = record.last_detected_data;
                EXPECT_EQ(seen.owner_player_index, owner->get_player_index());
                // The owner's development tracks' maxima 1 + 1 + 0 + 1 + 4; the
                // type's surveying 3.
                EXPECT_EQ(seen.max_track_levels[0], planet_track_level{1});
                EXPECT_EQ(seen.max_track_levels[4], planet_track_level{4});
                EXPECT_EQ(seen.max_track_levels[5], planet_track_level{3});
                EXPECT_EQ(seen.max_planet_level, planet_level{7});
                EXPECT_EQ(seen.current_health_points, 30.f);
                EXPECT_EQ(seen.max_health_points, 100.f);
                EXPECT_EQ(seen.max_shield_points, 40.f);
            }
            EXPECT_EQ(
                viewer->get_other_playable_player_data(owner->get_player_index()).last_detected_owned_planet_count, 1u);

            // Freed, the planet is counted for nobody.
            change_unit_owner_player(world.sim, *planet, nullptr, false, true, true);
            EXPECT_EQ(
                viewer->get_other_playable_player_data(owner->get_player_index()).last_detected_owned_planet_count, 0u);
        }
    } // namespace
} // namespace velk
