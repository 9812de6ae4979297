#include "game/simulations/units/unit_definition.h"

#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/rally_points/rally_point_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/torpedos/torpedo_definition.h"
#include "game/simulations/weapons/unit_weapons_definition.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/units/unit_definition_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_file_bytes;
        using velk::testing::read_unit_binary;
        using velk::testing::read_unit_text;
        using velk::testing::write_unit_file;

        std::vector<std::filesystem::path> find_unit_files(const std::filesystem::path& folder)
        {
            std::vector<std::filesystem::path> paths;
            for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            {
                if (entry.path().extension() == ".unit")
                {
                    paths.push_back(entry.path());
                }
            }
            std::sort(paths.begin(), paths.end());
            return paths;
        }

        std::vector<std::string> read_text(const std::string& text, unit_definition& definition)
        {
            return read_unit_text(text, definition);
        }

        TEST(unit_definition_file_test, every_data_and_fixture_file_round_trips_byte_stable_as_text_and_binary)
        {
            std::vector<std::filesystem::path> paths = find_unit_files(VELK_PROJECT_DIR "/data/entities");
            const std::vector<std::filesystem::path> fixtures =
                find_unit_files(VELK_PROJECT_DIR "/tests/game/test_world/data/entities");
            paths.insert(paths.end(), fixtures.begin(), fixtures.end());
            ASSERT_GE(paths.size(), 25u);
            for (const std::filesystem::path& path : paths)
            {
                const std::string text = read_file_bytes(path);
                unit_definition from_text("from_text");
                EXPECT_EQ(read_text(text, from_text), std::vector<std::string>{}) << path;
                EXPECT_EQ(write_unit_file(from_text, ".unit"), text) << path;

                unit_definition from_binary("from_binary");
                EXPECT_EQ(read_unit_binary(write_unit_file(from_text, ".unit_bin"), from_binary), 0u) << path;
                EXPECT_EQ(write_unit_file(from_binary, ".unit"), text) << path;
                u32 text_checksum = 0;
                u32 binary_checksum = 0;
                from_text.make_checksum(text_checksum);
                from_binary.make_checksum(binary_checksum);
                EXPECT_EQ(text_checksum, binary_checksum) << path;
            }
        }

        TEST(unit_definition_file_test, a_file_with_only_spatial_has_no_part_and_the_defaults)
        {
            unit_definition definition("plain");
            const std::string text = R"({"version": 0, "spatial": {"radius": 5}})";
            EXPECT_EQ(read_text(text, definition), std::vector<std::string>{});
            EXPECT_EQ(definition.spatial.radius, 5.f);
            EXPECT_TRUE(definition.spatial.can_collide);
            EXPECT_TRUE(definition.spatial.can_displace_target_on_collision);
            EXPECT_TRUE(definition.spatial.can_be_displaced_on_collision);
            EXPECT_EQ(definition.gravity_well, nullptr);
            EXPECT_EQ(definition.physics, nullptr);
            EXPECT_EQ(definition.rally_point, nullptr);
            EXPECT_EQ(definition.torpedo, nullptr);
            EXPECT_EQ(definition.target_filter_unit_type, target_filter_unit_type::untargetable);
            EXPECT_TRUE(definition.can_add_to_kill_statistics);
            EXPECT_TRUE(definition.can_player_automation_auto_level_up_abilities);
            EXPECT_FALSE(definition.abilities.has_value());
            EXPECT_TRUE(definition.ship_roles.roles.empty());
            // One default stage, which every file without "stages" has.
            ASSERT_EQ(definition.stages.stages.size(), 1u);
            EXPECT_EQ(definition.stages.stages[0].requirements.requirements_type, unit_stage_requirements_type::none);

            EXPECT_EQ(write_unit_file(definition, ".unit"),
                      "{\n    \"version\": 0,\n    \"spatial\": {\n        \"radius\": 5.0\n    }\n}");
        }

        TEST(unit_definition_file_test, stages_are_written_only_when_they_differ_from_the_one_default_stage)
        {
            struct stages_case
            {
                const char* stages;
                bool is_written;
            };
            const stages_case cases[] = {
                {R"({"stages": [{"requirements": {"requirements_type": "none"}}]})", false},
                {R"({"stages": [{"requirements": {"requirements_type": "none"}},
                                {"requirements": {"requirements_type": "none"}}]})",
                 true},
                {R"({"stages": [{"requirements": {"requirements_type": "research_prerequisites",
                                                  "prerequisites": [["subject_a"]]}}]})",
                 true},
            };
            for (const stages_case& each : cases)
            {
                unit_definition definition("staged");
                EXPECT_EQ(read_text(std::string(R"({"stages": )") + each.stages + "}", definition),
                          std::vector<std::string>{})
                    << each.stages;
                EXPECT_EQ(write_unit_file(definition, ".unit").find("\"stages\"") != std::string::npos, each.is_written)
                    << each.stages;
            }

            // Reading a file without "stages" replaces what the definition held.
            unit_definition definition("staged");
            read_text(R"({"stages": {"stages": [{"requirements": {"requirements_type": "none"}},
                                                {"requirements": {"requirements_type": "none"}}]}})",
                      definition);
            ASSERT_EQ(definition.stages.stages.size(), 2u);
            EXPECT_EQ(read_text("{}", definition), std::vector<std::string>{});
            EXPECT_EQ(definition.stages.stages.size(), 1u);

            // Prerequisites given with type none are not read.
            EXPECT_EQ(read_text(R"({"stages": {"stages": [{"requirements": {"requirements_type": "none",
                                                                             "prerequisites": [["a"]]}}]}})",
                                definition),
                      std::vector<std::string>{"[stages.stages[1]..requirements] unused keys : [ prerequisites ]"});
        }

        TEST(unit_definition_file_test, empty_object_parts_switch_on_and_any_key_in_them_is_unused)
        {
            unit_definition definition("markers");
            EXPECT_EQ(read_text(R"({"rally_point": {}, "torpedo": {}})", definition), std::vector<std::string>{});
            EXPECT_NE(definition.rally_point, nullptr);
            EXPECT_NE(definition.torpedo, nullptr);
            EXPECT_EQ(write_unit_file(definition, ".unit"),
                      "{\n    \"version\": 0,\n    \"rally_point\": {},\n    \"torpedo\": {}\n}");

            EXPECT_EQ(read_text(R"({"rally_point": {"x": 1}})", definition),
                      std::vector<std::string>{"[rally_point] unused keys : [ x ]"});
            EXPECT_NE(definition.rally_point, nullptr);
            EXPECT_EQ(definition.torpedo, nullptr);
        }

        TEST(unit_definition_file_test, reading_replaces_every_part_and_derives_the_physics_distances)
        {
            unit_definition definition("ship");
            ASSERT_EQ(read_text(R"({"spatial": {"radius": 50},
                                    "physics": {"can_move_linear": true, "arrival_tolerance_spatial_radius_scalar": 2,
                                                "can_move_angular": true, "can_strafe_linear": true,
                                                "strafe_max_linear_distance_spatial_radius_scalar": 0.5},
                                    "weapons": {}})",
                                definition),
                      std::vector<std::string>{});
            ASSERT_NE(definition.physics, nullptr);
            EXPECT_EQ(definition.physics->arrival_tolerance, 100.f);
            EXPECT_EQ(definition.physics->strafe_max_linear_distance, 25.f);
            EXPECT_NE(definition.weapons, nullptr);

            EXPECT_EQ(read_text(R"({"spatial": {"radius": 50}})", definition), std::vector<std::string>{});
            EXPECT_EQ(definition.weapons, nullptr);
            EXPECT_EQ(definition.physics, nullptr);
        }

        TEST(unit_definition_file_test, the_target_filter_type_is_left_out_when_untargetable)
        {
            unit_definition definition("typed");
            EXPECT_EQ(read_text(R"({"target_filter_unit_type": "untargetable"})", definition),
                      std::vector<std::string>{});
            EXPECT_EQ(write_unit_file(definition, ".unit"), "{\n    \"version\": 0\n}");
            EXPECT_EQ(read_text(R"({"target_filter_unit_type": "Frigate"})", definition),
                      std::vector<std::string>{"failed to parse \"Frigate\". key=target_filter_unit_type"});
            EXPECT_EQ(definition.target_filter_unit_type, target_filter_unit_type::untargetable);
        }
    } // namespace
} // namespace velk
