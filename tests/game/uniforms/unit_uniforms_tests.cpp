#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/text_checksum.h"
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

        std::vector<std::string> unit_uniforms_validate(unit_uniforms& group, const game_uniforms& all)
        {
            uniforms_validation_params params(all);
            group.validate(params);
            return params.get_errors();
        }

        std::string unit_uniforms_name_text(const unit_uniforms& group, const std::string& name)
        {
            const auto it = group.unit_names.find(name);
            return it == group.unit_names.end() ? std::string("<none>") : std::string(it->second.get_id().get_text());
        }

        u32 unit_uniforms_checksum(const unit_uniforms& group)
        {
            u32 checksum = 0;
            group.make_checksum(checksum);
            return checksum;
        }

        TEST_F(uniforms_test, the_unit_group_reads_the_game_file_resolves_its_tag_and_validates_clean)
        {
            write("base", "unit_tag", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/unit_tag.uniforms"));
            write("base", "unit", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/unit.uniforms"));
            write("base", "unit_mutation", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/unit_mutation.uniforms"));
            setup("unit_tag");
            setup("unit_mutation");
            setup("unit");
            const unit_uniforms& unit = uniforms.unit;
            EXPECT_EQ(unit.raw_distance_per_gravity_well_distance, 1000.0);
            EXPECT_EQ(unit.default_phase_lane.get_id().get_text(), "unit_phase_lane");
            EXPECT_EQ(unit.default_rally_point.get_id().get_text(), "unit_rally_point");
            EXPECT_EQ(unit.spawn_in_fixture_move_area_radius_scalars, (float_range{0.2f, 0.8f}));
            EXPECT_EQ(unit.spawn_in_fixture_build_radius_scalars, (float_range{1.5f, 2.f}));
            EXPECT_EQ(unit.add_new_phase_lane_min_jump_distance, 3u);
            EXPECT_EQ(unit.phase_lane_marked_for_delete_duration_before_release, 10.f);
            EXPECT_EQ(unit.max_hyperspace_charge_time_unit_count, 100u);
            EXPECT_FALSE(unit.resurrectable_unit_types.is_empty);
            EXPECT_TRUE(unit.resurrectable_unit_types.contains(target_filter_unit_type::corvette));
            EXPECT_FALSE(unit.resurrectable_unit_types.contains(target_filter_unit_type::frigate));
            EXPECT_EQ(unit.dialogue_scared_when_crippled_enemy_supply_threshold, 50);

            resolve_references_params params(&uniforms);
            uniforms.unit.resolve_references(params);
            EXPECT_TRUE(params.errors.empty());
            EXPECT_EQ(uniforms.unit.starbase_tag.uniforms_index(), uniforms.unit_tag.unit_tags.size() - 1);
            EXPECT_TRUE(unit_uniforms_validate(uniforms.unit, uniforms).empty());
        }

        TEST_F(uniforms_test, unit_group_patches_merge_names_and_replace_objects_whole)
        {
            write("base", "unit", R"({
                "buff_agent_units_by_effect_size": {"small_unit": "s", "medium_unit": "m", "large_unit": "l"},
                "scuttle_duration": 30,
                "unit_names": [{"group_name": "ships", "localized_text": ":Ship"},
                               {"group_name": "stations", "localized_text": ":Station"}],
                "ai": {"pathfinding_threat_avoidance_base": 1, "pathfinding_threat_avoidance_scalar": 2,
                       "auto_order_engagement_range": 3},
                "resurrectable_unit_types": ["corvette", "titan"]})");
            write("mod_a", "unit", R"({"unit_names": [{"group_name": "ships", "localized_text": ":Vessel"},
                                                      {"group_name": "drones", "localized_text": ":Drone"}]})");
            write("mod_b", "unit", R"({"buff_agent_units_by_effect_size": {"large_unit": "huge"},
                                       "ai": {"pathfinding_threat_avoidance_base": 7,
                                              "pathfinding_threat_avoidance_scalar": 8,
                                              "auto_order_engagement_range": 9},
                                       "resurrectable_unit_types": ["frigate"]})");
            setup("unit");
            const unit_uniforms& unit = uniforms.unit;
            EXPECT_EQ(unit.unit_names.size(), 3u);
            EXPECT_EQ(unit_uniforms_name_text(unit, "ships"), ":Vessel");
            EXPECT_EQ(unit_uniforms_name_text(unit, "stations"), ":Station");
            EXPECT_EQ(unit_uniforms_name_text(unit, "drones"), ":Drone");
            EXPECT_EQ(unit.buff_agent_units_by_effect_size[0].get_id().get_text(), "");
            EXPECT_EQ(unit.buff_agent_units_by_effect_size[1].get_id().get_text(), "");
            EXPECT_EQ(unit.buff_agent_units_by_effect_size[2].get_id().get_text(), "huge");
            EXPECT_EQ(unit.ai.pathfinding_threat_avoidance_base, 7.f);
            EXPECT_EQ(unit.ai.auto_order_engagement_range, 9.f);
            EXPECT_TRUE(unit.resurrectable_unit_types.contains(target_filter_unit_type::frigate));
            EXPECT_FALSE(unit.resurrectable_unit_types.contains(target_filter_unit_type::corvette));
            EXPECT_FALSE(unit.resurrectable_unit_types.contains(target_filter_unit_type::titan));
            // Untouched by the mods.
            EXPECT_EQ(unit.scuttle_duration, 30.f);

            // A new load starts from the defaults again.
            write("base", "unit", "{}");
            write("mod_a", "unit", "{}");
            write("mod_b", "unit", "{}");
            setup("unit");
            EXPECT_TRUE(uniforms.unit.unit_names.empty());
            EXPECT_TRUE(uniforms.unit.resurrectable_unit_types.is_empty);
            EXPECT_EQ(uniforms.unit.scuttle_duration, 0.f);
        }

        TEST_F(uniforms_test, unit_group_validation_reports_each_rule_with_its_key_in_order)
        {
            write("base", "unit", R"({"spawn_in_fixture_build_radius_scalars": {"min_value": -1, "max_value": 2},
                                      "recently_bombed_time_threshold": -0.5})");
            setup("unit");
            EXPECT_EQ(
                unit_uniforms_validate(uniforms.unit, uniforms),
                (std::vector<std::string>{
                    "'scuttle_duration' must be > 0",
                    "'recently_bombed_time_threshold' must be >= 0",
                    "'spawn_in_fixture_build_radius_scalars.min_value' must be >= 0",
                    "'estimated_incoming_damage_dead_soon_scalar' must be > 0",
                    "'add_new_phase_lane_max_direct_distance' must be > 0",
                    "'add_new_phase_lane_min_jump_distance' must be > 0",
                    "'phase_lane_marked_for_delete_duration_before_release' must be > 0",
                    "'max_hyperspace_charge_time_unit_count' must be > 0",
                    "'pathfinding_threat_avoidance_scalar' must be > 0",
                    "'auto_order_engagement_range' must be > 0",
                    "disable_weapons_while_channeling_ability_mutation's value '' not found in uniform mutations.",
                    "'dialogue_scared_when_crippled_enemy_supply_threshold' must be > 0",
                    "'dialogue_scared_supply_ratio_threshold' must be > 0",
                    "'dialogue_smug_supply_ratio_threshold' must be > 0",
                }));

            // An empty tag and an unknown one, reported under the key.
            resolve_references_params params(&uniforms);
            uniforms.unit.resolve_references(params);
            write("base", "unit", R"({"starbase_tag": "nowhere"})");
            setup("unit");
            uniforms.unit.resolve_references(params);
            EXPECT_EQ(params.errors,
                      (std::vector<std::string>{"unit_tag:starbase_tag is empty",
                                                "unit_tag:nowhere not found in uniforms: starbase_tag"}));
        }

        TEST_F(uniforms_test, unit_group_checksum_counts_each_resurrectable_type_by_its_position)
        {
            write("base", "unit", R"({"default_phase_lane": "a", "starbase_tag": "b", "can_build_items_in_combat": true,
                                      "disable_weapons_while_channeling_ability_mutation": "c",
                                      "unit_names": [{"group_name": "ignored", "localized_text": ":x"}],
                                      "dialogue_smug_supply_ratio_threshold": 4,
                                      "resurrectable_unit_types": ["corvette", "titan"]})");
            setup("unit");
            // Three empty effect sizes weigh 1 each by position; 14 zero
            // floats, the zero double and two zero counts; "a" 97, "b" 98,
            // "c" 99; the flag 1; the set not empty, corvette at 2 and titan
            // at 6. Names and dialogue thresholds stay out.
            const u32 zeros = 14u * fletcher32_of(0.f) + fletcher32_of(0.0) + 2u * fletcher32_of(u64{0});
            EXPECT_EQ(unit_uniforms_checksum(uniforms.unit), zeros + 6u + 97u + 98u + 99u + 1u + 2u + 6u);

            // Another set of the same size changes it; an empty set counts 1.
            write("base", "unit", R"({"default_phase_lane": "a", "starbase_tag": "b", "can_build_items_in_combat": true,
                                      "disable_weapons_while_channeling_ability_mutation": "c",
                                      "resurrectable_unit_types": ["strikecraft", "corvette"]})");
            setup("unit");
            EXPECT_EQ(unit_uniforms_checksum(uniforms.unit), zeros + 6u + 97u + 98u + 99u + 1u + 1u + 2u);
            write("base", "unit", R"({"default_phase_lane": "a", "starbase_tag": "b", "can_build_items_in_combat": true,
                                      "disable_weapons_while_channeling_ability_mutation": "c"})");
            setup("unit");
            EXPECT_EQ(unit_uniforms_checksum(uniforms.unit), zeros + 6u + 97u + 98u + 99u + 1u + 1u);
        }
    } // namespace
} // namespace velk
