#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/planets/planet_track_uniforms_entry.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/scenarios/completed_scenario.h"
#include "game/simulations/unit_items/unit_item_modifiers.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/modifiers/unit_modifier_definition.h"
#include "game/simulations/units/providers/unit_unity_provider_definition.h"
#include "game/simulations/units/rendering/unit_effect_definitions.h"
#include "game/simulations/units/ship_role.h"
#include "game/simulations/units/skins/unit_skin_definition.h"
#include "game/simulations/units/sounds/unit_sounds_definition.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/json_text.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_json_text;
        using velk::testing::to_json_text;
        using velk::testing::write_json_text;

        // A record whose one field is read and written under a key by the function.
        template <typename T> struct keyed_field
        {
            T value{};
            void (*serialize_field)(serializer&, std::string_view, T&);
        };

        template <typename T> void serialize(serializer& s, keyed_field<T>& field)
        {
            field.serialize_field(s, "field", field.value);
        }

        TEST(ship_roles_test, the_role_flags_follow_the_list)
        {
            struct roles_case
            {
                const char* text;
                std::array<bool, 6> has_role;
                bool has_combat_role;
            };
            const roles_case cases[] = {
                {R"({"field": ["explore", "raid"]})", {true, false, false, false, false, true}, true},
                {R"({"field": ["explore", "colonize"]})", {true, true, false, false, false, false}, false},
                {R"({"field": []})", {}, false},
                {"{}", {}, false},
            };
            for (const roles_case& each : cases)
            {
                keyed_field<ship_roles> read{{}, &serialize_ship_roles};
                read.value.roles.push_back(ship_role::bomb_planet);
                read.value.update_flags();
                EXPECT_TRUE(read_json_text(each.text, read).empty()) << each.text;
                EXPECT_EQ(read.value.has_role, each.has_role) << each.text;
                EXPECT_EQ(read.value.has_combat_role, each.has_combat_role) << each.text;
            }

            // An empty list is left out; a name that is no role reads as explore.
            EXPECT_EQ(to_json_text(keyed_field<ship_roles>{{}, &serialize_ship_roles}), "{}");
            keyed_field<ship_roles> misspelled{{}, &serialize_ship_roles};
            EXPECT_EQ(read_json_text(R"({"field": ["raid", "Explore"]})", misspelled),
                      std::vector<std::string>{"[field[2]] failed to parse \"Explore\""});
            ASSERT_EQ(misspelled.value.roles.size(), 2u);
            EXPECT_EQ(misspelled.value.roles[1], ship_role::explore);
        }

        TEST(unit_sounds_definition_test, only_the_dialogue_types_that_hold_sounds_are_written)
        {
            unit_sounds_definition sounds;
            sounds.dialogue.sound_types[static_cast<std::size_t>(unit_dialogue_sound_type::destroyed)]
                .emotions[static_cast<std::size_t>(unit_dialogue_emotion_type::scared)]
                .emplace_back()
                .set_id(resource_id("voice_destroyed"));
            const std::string text = to_json_text(sounds);
            EXPECT_EQ(text, "{\n    \"dialogue\": {\n        \"destroyed\": {\n            \"scared\": [\n"
                            "                \"voice_destroyed\"\n            ]\n        }\n    }\n}");

            unit_sounds_definition read;
            read.move_sounds.sounds[1].set_id(resource_id("engine_hum"));
            read.dialogue.sound_types[0].emotions[0].emplace_back().set_id(resource_id("old"));
            EXPECT_TRUE(read_json_text(text, read).empty());
            EXPECT_TRUE(read == sounds);
            EXPECT_FALSE(read.move_sounds.sounds[1].has_id());

            read.move_sounds.sounds[static_cast<std::size_t>(unit_move_sound_type::engine)].set_id(
                resource_id("engine_hum"));
            EXPECT_EQ(to_json_text(read).substr(0, 60),
                      "{\n    \"move_sounds\": {\n        \"engine\": \"engine_hum\"\n    },");
        }

        TEST(unit_modifier_records_test, keys_come_in_order_and_defaults_are_left_out)
        {
            unit_modifier_definition modifier;
            modifier.modifier_type = unit_modifier_type::max_hull_points;
            modifier.value_behavior = modifier_value_behavior::scalar;
            modifier.value = 0.5f;
            EXPECT_EQ(to_json_text(modifier), "{\n    \"modifier_type\": \"max_hull_points\",\n    \"value_behavior\": "
                                              "\"scalar\",\n    \"value\": 0.50\n}");
            unit_modifier_definition read;
            read.is_pseudo_positive_buff = true;
            EXPECT_TRUE(read_json_text(to_json_text(modifier), read).empty());
            EXPECT_FALSE(read.is_pseudo_positive_buff);
            EXPECT_EQ(read.modifier_type, unit_modifier_type::max_hull_points);

            // An item's weapon modifier names the weapon type before its own type.
            unit_item_weapon_modifier weapon_modifier;
            weapon_modifier.weapon_type = weapon_type::planet_bombing;
            weapon_modifier.modifier_type = weapon_modifier_type::range;
            weapon_modifier.values.values.push_back(10.f);
            weapon_modifier.values.values.push_back(20.f);
            const std::string text = write_json_text([&](serializer& s) {
                s.set_table_size(2);
                serialize(s, weapon_modifier);
            });
            EXPECT_EQ(text, "{\n    \"weapon_type\": \"planet_bombing\",\n    \"modifier_type\": \"range\",\n    "
                            "\"value_behavior\": \"additive\",\n    \"values\": [10.0, 20.0],\n    \"tags\": []\n}");
        }

        TEST(unit_modifier_records_test, a_values_table_of_another_size_is_a_reader_error_and_keeps_its_size)
        {
            struct table_case
            {
                u64 table_size;
                const char* values;
                std::vector<std::string> errors;
                u64 size;
            };
            const table_case cases[] = {
                {3, "[1, 2, 3]", {}, 3},
                {3,
                 "[1, 2]",
                 {"static array size mismatch. key=values expected_size=3 actual_size=2",
                  "[values[3]] array value out of bounds. index=2"},
                 3},
                // Data asks for more levels than a table holds.
                {6, "[1, 2, 3, 4, 5, 6]", {"size overflow. key=values expected_size=5 actual_size=6"}, 0},
            };
            for (const table_case& each : cases)
            {
                unit_item_unit_factory_modifier modifier;
                json_string_reader r(
                    std::string(R"({"modifier_type": "build_time", "value_behavior": "scalar", "values": )") +
                        each.values + "}",
                    false);
                r.get_reader().set_log_errors_only(true);
                r.get_serializer().set_table_size(each.table_size);
                serialize(r.get_serializer(), modifier);
                EXPECT_EQ(r.get_reader().get_errors(), each.errors) << each.values;
                EXPECT_EQ(modifier.values.size(), each.size) << each.values;
            }
        }

        TEST(structure_definition_file_test, the_slot_keys_are_read_only_with_a_slot_type)
        {
            structure_definition structure;
            {
                json_reader r(R"({"slots_required": 2, "roles": ["defense"], "build_group_id": "g"})", "structure",
                              true);
                r.set_log_errors_only(true);
                serializer s(r);
                serialize(s, structure);
                r.report_errors();
                EXPECT_EQ(r.get_errors(), std::vector<std::string>{"unused keys : [ slots_required, roles ]"});
            }
            EXPECT_TRUE(structure.slots_required_table.empty());
            EXPECT_EQ(to_json_text(structure), "{\n    \"build_group_id\": \"g\"\n}");

            EXPECT_TRUE(read_json_text(R"({"slot_type": "military", "slots_required": 2, "roles": ["extractor"],
                                           "asteroid_asset_type": "metal"})",
                                       structure)
                            .empty());
            ASSERT_EQ(structure.slots_required_table.size(), 1u);
            EXPECT_EQ(structure.slots_required_table[0].slots_required, 2);
            EXPECT_TRUE(structure.slots_required_table[0].prerequisites.empty());
            EXPECT_TRUE(structure.has(structure_role::extractor));
            EXPECT_FALSE(structure.has(structure_role::defense));
            EXPECT_EQ(to_json_text(structure),
                      "{\n    \"slot_type\": \"military\",\n    \"slots_required\": 2,\n    \"roles\": [\n        "
                      "\"extractor\"\n    ],\n    \"asteroid_asset_type\": \"metal\"\n}");

            structure.slots_required_table.push_back({research_prerequisites{{{"subject_a"}}}, 1});
            const std::string table_text = to_json_text(structure);
            EXPECT_NE(table_text.find("\"slots_required_table\""), std::string::npos);
            structure_definition read;
            EXPECT_TRUE(read_json_text(table_text, read).empty());
            ASSERT_EQ(read.slots_required_table.size(), 2u);
            EXPECT_EQ(read.slots_required_table[1].prerequisites.sets,
                      (std::vector<std::vector<std::string>>{{"subject_a"}}));
        }

        TEST(element_records_test, defaults_are_taken_when_missing_and_left_out_when_written)
        {
            unit_items_level_definition level;
            EXPECT_TRUE(read_json_text(R"({"max_ship_component_count": 4})", level).empty());
            EXPECT_FALSE(level.min_unit_level.has_value());
            EXPECT_EQ(to_json_text(level), "{\n    \"max_ship_component_count\": 4\n}");

            unit_damage_effect_definition damage;
            EXPECT_TRUE(read_json_text(R"({"particle_effect": "sparks"})", damage).empty());
            EXPECT_EQ(damage.weight, 1.f);
            EXPECT_FALSE(damage.max_count.has_value());
            EXPECT_EQ(to_json_text(damage), "{\n    \"particle_effect\": \"sparks\"\n}");

            special_operation_unit_kind_definition kind;
            EXPECT_EQ(read_json_text(R"({"is_ever_controllable": true, "main_view_icon": {"icon": "raid"}})", kind),
                      std::vector<std::string>{"[main_view_icon] key not found : 'mesh_center_offset'"});
            ASSERT_TRUE(kind.main_view_icon.has_value());
            EXPECT_EQ(kind.main_view_icon->mesh_center_offset, 0);
            EXPECT_EQ(to_json_text(kind), "{\n    \"is_ever_controllable\": true,\n    \"main_view_icon\": {\n        "
                                          "\"icon\": \"raid\",\n        \"mesh_center_offset\": 0\n    }\n}");
        }

        TEST(element_records_test, a_completed_scenario_difficulty_outside_the_list_keeps_the_value)
        {
            completed_scenario scenario;
            EXPECT_TRUE(read_json_text(R"({"scenario_id": "tutorial_1", "is_scenario_from_mod": false,
                                           "duration_in_seconds": 600, "lowest_ai_difficulty": 5})",
                                       scenario)
                            .empty());
            EXPECT_EQ(scenario.lowest_ai_difficulty, player_ai_difficulty::impossible);
            EXPECT_EQ(read_json_text(R"({"scenario_id": "tutorial_1", "is_scenario_from_mod": false,
                                         "duration_in_seconds": 600, "lowest_ai_difficulty": 7})",
                                     scenario),
                      std::vector<std::string>{"enum out of range. key=lowest_ai_difficulty value=7"});
            EXPECT_EQ(scenario.lowest_ai_difficulty, player_ai_difficulty::impossible);
        }

        TEST(element_records_test, a_missing_planet_track_entry_is_reported_by_its_type)
        {
            keyed_field<planet_track_uniforms_entries> read{{}, &serialize_planet_tracks};
            EXPECT_TRUE(read_json_text(R"({"field": {"defense": {"hud_icon": "d", "tooltip_icon": "t"},
                                                     "logistics": {"hud_icon": "l", "tooltip_icon": "t"},
                                                     "commerce": {"hud_icon": "c", "tooltip_icon": "t"},
                                                     "research": {"hud_icon": "r", "tooltip_icon": "t"},
                                                     "surveying": {"hud_icon": "s", "tooltip_icon": "t"}}})",
                                       read)
                            .empty());
            game_uniforms uniforms;
            uniforms_validation_params errors(uniforms);
            validate_planet_tracks(read.value, errors);
            EXPECT_EQ(errors.get_errors(), std::vector<std::string>{"planet_track:mining missing"});
        }

        TEST(element_records_test, a_skin_group_is_an_object_holding_its_skins)
        {
            keyed_field<std::vector<unit_skin_definition_group>> read{
                {}, [](serializer& s, std::string_view key, std::vector<unit_skin_definition_group>& value) {
                    serialize_vector(s, key, value);
                }};
            EXPECT_TRUE(read_json_text(R"({"field": [{"skins": ["a", "b"]}]})", read).empty());
            ASSERT_EQ(read.value.size(), 1u);
            EXPECT_EQ(read.value[0].skins[1].get_id().get_text(), "b");
            EXPECT_FALSE(read_json_text(R"({"field": [["a", "b"]]})", read).empty());
        }

        TEST(unit_definition_records_test, unity_points_from_the_base_and_the_modifier_totals)
        {
            unit_definition provider("provider");
            provider.unity_provider = std::make_unique<unit_unity_provider_definition>();
            provider.unity_provider->provided_unity_points = 10.f;
            const unit_definition plain("plain");
            const struct
            {
                const unit_definition* definition;
                f32 additive, scalar, points;
            } cases[] = {
                {&provider, 0.f, 0.f, 10.f}, {&provider, 2.f, 0.f, 12.f},  {&provider, 0.f, -1.f, 5.f},
                {&provider, 0.f, 1.f, 20.f}, {&provider, -15.f, 0.f, 0.f}, {&plain, 4.f, 0.5f, 6.f},
                {&plain, 0.f, 3.f, 0.f},
            };
            for (const auto& each : cases)
            {
                EXPECT_FLOAT_EQ(
                    get_provided_unity_points(*each.definition, modifier_values{each.additive, each.scalar}),
                    each.points)
                    << each.additive << " " << each.scalar;
            }
        }
    } // namespace
} // namespace velk
