#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::uniforms_test;

        std::vector<std::string> validate_planet_group(uniforms& group, const game_uniforms& all)
        {
            uniforms_validation_params params(all);
            group.validate(params);
            return params.get_errors();
        }

        std::string make_planet_types_text(const std::string& prefix, int count)
        {
            std::string text;
            for (int i = 0; i < count; ++i)
            {
                text += (i == 0 ? "" : ", ") + std::string(R"({"localized_name": "l", "name": ")") + prefix +
                        std::to_string(i) + "\"}";
            }
            return "[" + text + "]";
        }

        TEST_F(uniforms_test, a_mods_planet_types_follow_the_games_until_the_fifty_first_is_refused)
        {
            write("base", "planet",
                  R"({"scuttle_duration": 5, "planet_types": )" + make_planet_types_text("b", 49) + "}");
            write(
                "mod_a", "planet",
                R"({"planet_types": [{"localized_name": "l", "name": "m0"}, {"localized_name": "l", "name": "m1"}], "scuttle_duration": 9})");
            handler_recorder recorder;
            setup("planet");
            ASSERT_EQ(uniforms.planet.planet_types.size(), 50u);
            EXPECT_EQ(uniforms.planet.planet_types[48].name, "b48");
            EXPECT_EQ(uniforms.planet.planet_types[49].name, "m0");
            EXPECT_EQ(uniforms.planet.scuttle_duration, 9.f);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"No available space to merge uniform values : planet_types [" +
                                               path("base", "planet") + ", " + path("mod_a", "planet") + "]"});

            // Overwriting replaces the list; a scalar the patch leaves out keeps its value.
            write("mod_a", "planet",
                  R"({"overwrite_planet_types": true, "planet_types": [{"localized_name": "l", "name": "only"}]})");
            setup("planet");
            ASSERT_EQ(uniforms.planet.planet_types.size(), 1u);
            EXPECT_EQ(uniforms.planet.scuttle_duration, 5.f);
        }

        TEST_F(uniforms_test, planet_validation_reports_each_broken_value_in_order)
        {
            struct broken_file
            {
                const char* text;
                std::vector<std::string> errors;
            };
            const std::string eleven_kinds = [] {
                std::string text;
                for (int i = 0; i < 11; ++i)
                {
                    text += (i == 0 ? "" : ", ") + std::string(R"({"exotic_type": "x)") + std::to_string(i) +
                            R"(", "count": [1, 1]})";
                }
                return text;
            }();
            const std::string many_kinds_file =
                R"({"scuttle_duration": 1, "planet_types": [{"localized_name": "l", "name": "t", "surveying_track_levels": [{"exotics":
                   {"guaranteed_counts": [)" +
                eleven_kinds + R"(], "bonus_exotic_chances": []}}]}]})";
            const broken_file files[] = {
                {R"({"scuttle_duration": 0})", {"scuttle_duration must be > 0"}},
                {R"({"scuttle_duration": -2})", {"scuttle_duration must be > 0"}},
                {R"({"scuttle_duration": 1, "planet_types": [{"localized_name": "l", "name": "a"}, {"localized_name": "l", "name": "b"}, {"localized_name": "l", "name": "a"},
                    {"localized_name": "l", "name": "b"}, {"localized_name": "l", "name": "b"}, {"localized_name": "l", "name": "c"}]})",
                 {"duplicate planet_type found : [a, b]"}},
                {R"({"metal_asteroids": ["nothing"], "crystal_asteroids": ["none"], "random_planet_bonuses": ["x"],
                    "planet_types": [{"localized_name": "l", "name": "a"}, {"localized_name": "l", "name": "a"}]})",
                 {"duplicate planet_type found : [a]",
                  "nothing does not exist or is not an asteroid asset_type = metal",
                  "none does not exist or is not an asteroid asset_type = crystal",
                  "x does not exist or is not an 'planet_bonus'", "scuttle_duration must be > 0"}},
                {many_kinds_file.c_str(), {"surveying level names 11 exotic types, max=10"}},
                {R"({"scuttle_duration": 1, "planet_types": [{"localized_name": "l", "name": "t", "surveying_track_levels": [
                    {"exotics": {"guaranteed_counts": [], "bonus_exotic_chances": [{"exotic_type": "x", "chance": 0}]},
                     "rewards": [{"weight": 0}, {"weight": -1}]}]}]})",
                 {"bonus_exotic_chances requires a chance > 0", "rewards requires a weight > 0"}},
                {R"({"scuttle_duration": 1, "random_planet_bonuses": ["unit_item_default"], "destroyed_planet_mutation": "zz"})",
                 {"unit_item_default does not exist or is not an 'planet_bonus'",
                  "destroyed_planet_mutation's value 'zz' not found in uniform mutations."}},
            };
            for (const broken_file& file : files)
            {
                // Each file names the catalogue's mutation but the last,
                // which names none of its own.
                const std::string text =
                    file.errors.back().starts_with("destroyed_planet_mutation")
                        ? std::string(file.text)
                        : R"({"destroyed_planet_mutation": "m", )" + std::string(file.text).substr(1);
                write("base", "unit_mutation", least_valid_group_text("unit_mutation"));
                write("base", "planet", text);
                setup("unit_mutation");
                setup("planet");
                EXPECT_EQ(validate_planet_group(uniforms.planet, uniforms), file.errors) << file.text;
            }
        }

        TEST_F(uniforms_test, the_planet_checksum_of_a_small_group_is_worked_by_hand)
        {
            write("base", "planet",
                  R"({"planet_types": [{"localized_name": "l", "name": "a", "can_have_artifacts": false}],
                                        "planets": ["b"], "artifacts": ["", "c"], "scuttle_duration": 2,
                                        "destroyed_planet_mutation": "d", "asteroid_y_offset_range": [-1, 3],
                                        "min_elevator_buffer_distance_surface_radius_scalar": 7,
                                        "structure_plate_spin_speed": 0.5})");
            setup("planet");
            u32 checksum = 0;
            uniforms.planet.make_checksum(checksum);
            // Type "a": 97, its localized name "l" 108, plus 1 for can_have_planet_elevators; "b" at 1; the artifacts
            // "" (counts 1) at 1 and "c" (99) at 2; the scalars by their bits (zero chances included); "d"; the range's
            // maximum then minimum. The elevator scalar does not count.
            const u32 expected = 206u + 98u + (1u + 198u) + 3u * fletcher32_of(0.f) + fletcher32_of(2.f) + 100u +
                                 fletcher32_of(3.f) + fletcher32_of(-1.f) + fletcher32_of(0.5f) + fletcher32_of(0.f);
            EXPECT_EQ(checksum, expected);
        }

        TEST_F(uniforms_test, a_planet_type_writes_only_the_switches_that_are_off_and_its_levels_when_it_has_any)
        {
            planet_type_definition plain;
            plain.name = "p";
            planet_type_definition no_artifacts = plain;
            no_artifacts.can_have_artifacts = false;
            no_artifacts.surveying_track_levels.emplace_back();

            json_string_writer plain_writer;
            serialize_object(plain_writer.get_serializer(), "t", plain);
            const std::string plain_text = plain_writer.get_string();
            EXPECT_EQ(plain_text.find("can_have"), std::string::npos) << plain_text;
            EXPECT_EQ(plain_text.find("surveying_track_levels"), std::string::npos) << plain_text;

            json_string_writer writer;
            serialize_object(writer.get_serializer(), "t", no_artifacts);
            const std::string text = writer.get_string();
            EXPECT_NE(text.find("\"can_have_artifacts\": false"), std::string::npos) << text;
            EXPECT_EQ(text.find("can_have_planet_elevators"), std::string::npos) << text;
            // An empty level writes neither its exotics nor its rewards.
            EXPECT_NE(text.find("\"surveying_track_levels\": [\n"), std::string::npos) << text;
            EXPECT_EQ(text.find("exotics"), std::string::npos) << text;
        }

        TEST_F(uniforms_test, an_unresolved_planet_type_answers_the_shared_empty_record_and_equals_nothing)
        {
            write("base", "planet", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/planet.uniforms"));
            setup("planet");
            planet_type resolved(hashed_string("terran"));
            std::vector<std::string> errors;
            resolved.resolve_uniforms_index(&uniforms, errors);
            planet_type unresolved(hashed_string("mars"));
            unresolved.resolve_uniforms_index(&uniforms, errors);
            EXPECT_EQ(errors, std::vector<std::string>{"planet_type not found in uniforms: mars"});

            EXPECT_EQ(uniforms.planet.get_planet_type_definition(resolved).surveying_track_levels.size(), 3u);
            handler_recorder recorder;
            const planet_type_definition& empty = uniforms.planet.get_planet_type_definition(unresolved);
            EXPECT_TRUE(empty.name.empty());
            EXPECT_TRUE(empty.surveying_track_levels.empty());
            EXPECT_FALSE(unresolved == unresolved);
            EXPECT_FALSE(resolved == unresolved);
            EXPECT_TRUE(resolved == resolved);
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        TEST_F(uniforms_test, exotic_kinds_merge_resolve_and_alert_past_ten)
        {
            write("base", "exotic", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/exotic.uniforms"));
            write("mod_a", "exotic", R"({"type_datas": [{"name": "b", "entity": "e"}]})");
            setup("exotic");
            ASSERT_EQ(uniforms.exotic.type_datas.size(), 2u);
            EXPECT_EQ(uniforms.exotic.find_exotic_type("b"), std::optional<u64>(1));
            EXPECT_EQ(uniforms.exotic.find_exotic_type("c"), std::nullopt);

            exotic_type known{hashed_string("b"), {}};
            exotic_type unknown{hashed_string("c"), {}};
            exotic_type empty;
            std::vector<std::string> errors;
            resolve_exotic_type_id(uniforms.exotic, known, errors);
            resolve_exotic_type_id(uniforms.exotic, unknown, errors);
            resolve_exotic_type_id(uniforms.exotic, empty, errors);
            EXPECT_EQ(known.uniforms_index, exotic_type_index(1));
            // An unknown kind is reported and takes kind 0 so that its definition stays usable.
            EXPECT_EQ(unknown.uniforms_index, exotic_type_index(0));
            EXPECT_FALSE(empty.uniforms_index.has_value());
            EXPECT_EQ(errors, std::vector<std::string>{"exotic_type not found in uniforms: c"});

            write("mod_a", "exotic", R"({"overwrite_type_datas": true, "type_datas": [{"name": "a", "entity": "b"}]})");
            setup("exotic");
            u32 checksum = 0;
            uniforms.exotic.make_checksum(checksum);
            EXPECT_EQ(checksum, 97u + 98u);

            std::string many;
            for (int i = 0; i < 11; ++i)
            {
                many +=
                    (i == 0 ? "" : ", ") + std::string(R"({"name": "k)") + std::to_string(i) + R"(", "entity": "e"})";
            }
            write("mod_a", "exotic", R"({"overwrite_type_datas": true, "type_datas": [)" + many + "]}");
            setup("exotic");
            handler_recorder recorder;
            validate_planet_group(uniforms.exotic, uniforms);
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"Too many exotic types. found=11 , max=10"});
        }

        TEST_F(uniforms_test, planet_tracks_need_all_six_records_and_checksum_by_position_only)
        {
            write("base", "planet_track", R"({"planet_tracks": {"defense": {"hud_icon": "a", "tooltip_icon": "b"},
                                                                "mining": {"hud_icon": "", "tooltip_icon": ""}}})");
            setup("planet_track");
            EXPECT_EQ(validate_planet_group(uniforms.planet_track, uniforms),
                      (std::vector<std::string>{"planet_track:logistics missing", "planet_track:commerce missing",
                                                "planet_track:research missing", "planet_track:surveying missing"}));
            EXPECT_EQ(
                uniforms.planet_track.get_track_definition(planet_track_type::defense).hud_icon.get_id().get_text(),
                "a");
            EXPECT_FALSE(uniforms.planet_track.get_track_definition(planet_track_type::commerce).hud_icon.has_id());
            u32 checksum = 0;
            uniforms.planet_track.make_checksum(checksum);
            EXPECT_EQ(checksum, 21u);

            for (const char* group : {"unit_mutation", "planet_track", "exotic", "planet"})
            {
                write("base", group,
                      read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/" + std::string(group) + ".uniforms"));
                setup(group);
            }
            EXPECT_TRUE(validate_planet_group(uniforms.planet_track, uniforms).empty());
            EXPECT_TRUE(validate_planet_group(uniforms.exotic, uniforms).empty());
            EXPECT_TRUE(validate_planet_group(uniforms.planet, uniforms).empty());
        }
    } // namespace
} // namespace velk
