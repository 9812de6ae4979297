#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        // A colonizable entry whose five development tracks have the given
        // numbers of levels (zero-valued levels pass their own checks).
        player_planet_type_definition planet_type_validation_entry(std::string type, std::size_t levels,
                                                                   std::size_t mining_levels, i32 unlock_level)
        {
            player_planet_type_definition entry;
            entry.planet_type = std::move(type);
            entry.can_ever_be_colonized = true;
            entry.unlock_asteroid_extractors_mining_track_level = unlock_level;
            for (const planet_track_type track :
                 {planet_track_type::defense, planet_track_type::logistics, planet_track_type::commerce,
                  planet_track_type::mining, planet_track_type::research})
            {
                entry.tracks.tracks[static_cast<std::size_t>(track)].resize(
                    track == planet_track_type::mining ? mining_levels : levels);
            }
            return entry;
        }

        TEST(planet_type_validation_test, each_entry_is_checked_in_its_planet_type_context_and_duplicates_at_each)
        {
            // Five tracks of 3 levels need 10 planet levels; a mining track of
            // 4 levels unlocks extractors at 4 at most.
            player_planet_type_definition terran = planet_type_validation_entry("terran", 3, 3, 3);
            terran.maintenance_cost_rates = {-0.5f};
            player_planet_type_definition ice = planet_type_validation_entry("ice", 1, 4, 5);
            ice.maintenance_cost_rates = {0.f};
            player_planet_type_definition ice_again;
            ice_again.planet_type = "ice";
            player_planet_type_definition lava;
            lava.planet_type = "lava";
            lava.colonization_research_prerequisites.sets = {{}};
            player_planet_type_definition negative = planet_type_validation_entry("terran", 1, 4, -1);

            entity_definition_validation_params params(&testing::test_world_data::get().uniforms());
            validate_planet_types({terran, ice, ice_again, lava}, params, 9);
            EXPECT_EQ(params.errors,
                      (std::vector<std::string>{
                          "planet_type(terran) : Insufficient planet levels to support planet type `terran`. "
                          "max_upgrades=10 , max_planet_levels=9",
                          "planet_type(ice) : Insufficient mining track levels for "
                          "unlock_asteroid_extractors_mining_track_level. mining track levels=3, "
                          "unlock_asteroid_extractors_mining_track_level=5",
                          "planet_type(ice) : 'maintenance_cost_rates' must be < 0",
                          "planet_type:ice has duplicates",
                          "planet_type:ice has duplicates",
                          "planet_type:lava not found in uniforms",
                          "planet_type(lava) : 'research_prerequisites_set.size' must be > 0",
                          "planet_type(lava) : research_prequisites cannot contain a set that is empty.",
                      }));
            EXPECT_FALSE(params.planet_type_context.has_value());

            // Enough planet levels, the unlock level at the mining levels; a
            // negative unlock level from a file is reported.
            entity_definition_validation_params enough(&testing::test_world_data::get().uniforms());
            validate_planet_types({terran, planet_type_validation_entry("ice", 1, 4, 4)}, enough, 10);
            EXPECT_EQ(enough.errors, std::vector<std::string>{});
            validate_planet_types({negative}, enough, 10);
            EXPECT_EQ(enough.errors, (std::vector<std::string>{"planet_type(terran) : "
                                                               "'unlock_asteroid_extractors_mining_track_level' "
                                                               "must be >= 0"}));

            // The player definition runs the check.
            player_definition definition("planet_types");
            definition.planet_types = {lava};
            entity_definition_validation_params whole(&testing::test_world_data::get().uniforms());
            definition.validate(whole);
            EXPECT_NE(std::find(whole.errors.begin(), whole.errors.end(), "planet_type:lava not found in uniforms"),
                      whole.errors.end());
        }
    } // namespace
} // namespace velk
