#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "tests/game/test_world/validation_error_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::validation_error_list;
        planet_development_tracks_definition read_tracks(const std::string& text)
        {
            planet_development_tracks_definition tracks;
            const bool report_unused_keys = true;
            json_string_reader reader("{\"tracks\": " + text + "}", report_unused_keys);
            serialize(reader.get_serializer(), "tracks", tracks);
            EXPECT_EQ(reader.get_reader().get_error_count(), 0u) << text;
            return tracks;
        }

        std::vector<std::string> validate_tracks(const std::string& text)
        {
            validation_error_list list;
            validate_planet_development_tracks_definition(read_tracks(text), list);
            return list.errors;
        }

        const std::string planet_track_valid_rest = R"("logistics": [{"max_civilian_structure_slots": 1,
                                                                        "structure_builder_count": 1}],
                                                       "commerce": [{}], "mining": [{}], "research": [{}])";

        TEST(planet_track_level_definition, values_belong_to_their_track)
        {
            struct level_case
            {
                planet_track_type track;
                planet_track_level_definition level;
                std::vector<std::string> errors;
            };
            planet_track_level_definition credits;
            credits.credits_income_rate = 10.f;
            planet_track_level_definition slots;
            slots.max_planet_component_slots = 7;
            planet_track_level_definition negative;
            negative.max_shield_points = -1.f;
            negative.max_health_points = -5.f;
            const level_case cases[] = {
                {planet_track_type::defense, credits, {"'credits_income_rate' is not available for this track type"}},
                {planet_track_type::commerce, credits, {}},
                {planet_track_type::logistics, slots, {"'max_planet_component_slots' must be <= 6"}},
                {planet_track_type::mining,
                 slots,
                 {"'max_planet_component_slots' is not available for this track type"}},
                // Health belongs to every track and is not checked.
                {planet_track_type::defense, negative, {"'max_shield_points' must be >= 0"}},
            };
            for (const level_case& each : cases)
            {
                validation_error_list list;
                validate_planet_track_level_definition(each.level, each.track, list);
                EXPECT_EQ(list.errors, each.errors) << to_string(each.track);
            }
        }

        TEST(planet_track_level_definition, a_set_of_tracks_is_checked_level_by_level)
        {
            EXPECT_TRUE(validate_tracks(R"({"defense": [{}], )" + planet_track_valid_rest + "}").empty());
            EXPECT_EQ(validate_tracks(R"({"defense": [{}], "surveying": [{}], )" + planet_track_valid_rest + "}"),
                      std::vector<std::string>{
                          "surveying tracks are not defined per-player, but instead in planet.uniforms"});
            EXPECT_EQ(validate_tracks("{" + planet_track_valid_rest + "}"),
                      std::vector<std::string>{"planet track must have at least one level"});
            EXPECT_EQ(validate_tracks(R"({"defense": [{"prerequisites": [["a"]], "max_military_structure_slots": 2},
                                                       {"max_military_structure_slots": 1}],
                                          "logistics": [{"max_civilian_structure_slots": 1}],
                                          "commerce": [{}], "mining": [{}], "research": [{}]})"),
                      (std::vector<std::string>{
                          "first level must not have research prerequisites",
                          "max_military_structure_slots cannot decrease at higher levels",
                          "first logistics level must have structure_builder_count > 0 (or no structures will be "
                          "buildable)"}));
        }

        TEST(planet_track_level_definition, levels_write_only_what_they_set_and_count_the_max_level)
        {
            const planet_development_tracks_definition tracks =
                read_tracks(R"({"research": [{}, {"civilian_research_points": 2}, {}, {}, {"mutation": "m"}]})");
            EXPECT_EQ(tracks.get_max_level(planet_track_type::research), 4);
            EXPECT_EQ(tracks.get_max_level(planet_track_type::defense), 0);
            EXPECT_EQ(tracks.get_levels(planet_track_type::research)[4].mutation, hashed_string("m"));

            planet_track_level_definition level = tracks.get_levels(planet_track_type::research)[1];
            json_string_writer writer;
            serialize_object(writer.get_serializer(), "level", level);
            const std::string text = writer.get_string();
            EXPECT_NE(text.find("\"civilian_research_points\": 2"), std::string::npos) << text;
            EXPECT_EQ(text.find("max_health_points"), std::string::npos) << text;
            EXPECT_EQ(text.find("mutation"), std::string::npos) << text;
        }
    } // namespace
} // namespace velk
