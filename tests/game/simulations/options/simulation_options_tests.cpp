#include "engine/reflection/reflected_value.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/options/simulation_options.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;

        u32 checksum_of(const simulation_options& options)
        {
            u32 checksum = 0;
            options.get_checksum(checksum);
            return checksum;
        }

        TEST(simulation_options_test, defaults)
        {
            const simulation_options options;
            EXPECT_EQ(options.bool_options, (std::array<bool, 6>{false, true, true, false, true, true}));
            EXPECT_EQ(options.float_options, (std::array<f32, 6>{1.f, 1.f, 1.f, 1.f, 1.f, 1.f}));
            EXPECT_EQ(options.military_victory_type, military_victory_type::planets);
            EXPECT_EQ(options.galaxy_generator_options, galaxy_generator_options{});
            EXPECT_TRUE(options.is_parallel_physics_enabled && options.is_parallel_player_ai_enabled &&
                        options.are_update_buckets_enabled);
            EXPECT_TRUE(options.get(simulation_bool_option::can_gravity_wells_move));
            EXPECT_FALSE(options.get(simulation_bool_option::colonization_victory_enabled));
            EXPECT_EQ(options.get(simulation_float_option::max_linear_speed_scalar), 1.f);
        }

        TEST(simulation_options_test, military_victory_type_names)
        {
            EXPECT_EQ(to_string(military_victory_type::none), "none");
            EXPECT_EQ(to_string(military_victory_type::planets), "planets");
            EXPECT_EQ(to_string(military_victory_type::planets_and_ships), "planets_and_ships");
            handler_recorder recorder;
            EXPECT_EQ(to_string(military_victory_type::count), "???");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
        }

        TEST(simulation_options_test, option_names)
        {
            EXPECT_EQ(to_string(simulation_bool_option::are_non_pickable_players_allowed),
                      "are_non_pickable_players_allowed");
            EXPECT_EQ(to_string(simulation_bool_option::player_lost_unlimited_detection),
                      "player_lost_unlimited_detection");
            EXPECT_EQ(to_string(simulation_float_option::asset_income_rate_scalar), "asset_income_rate_scalar");
            EXPECT_EQ(to_string(simulation_float_option::gravity_well_orbit_speed_scalar),
                      "gravity_well_orbit_speed_scalar");
            EXPECT_EQ(to_string(simulation_float_option::max_linear_speed_scalar), "max_linear_speed_scalar");

            handler_recorder recorder;
            EXPECT_EQ(to_string(simulation_bool_option::count), "???");
            EXPECT_EQ(to_string(simulation_float_option::count), "???");
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
            EXPECT_EQ(to_string(static_cast<simulation_bool_option>(7)), "");
            EXPECT_EQ(to_string(static_cast<simulation_float_option>(7)), "");
            EXPECT_EQ(recorder.assert_texts().size(), 2u);
        }

        TEST(simulation_options_test, special_victories_follow_their_bool_options)
        {
            simulation_options options;
            EXPECT_TRUE(options.is_special_victory_type_enabled(special_victory_type::home_planet));
            EXPECT_FALSE(options.is_special_victory_type_enabled(special_victory_type::colonization));
            options.bool_options[2] = false;
            options.bool_options[3] = true;
            EXPECT_FALSE(options.is_special_victory_type_enabled(special_victory_type::home_planet));
            EXPECT_TRUE(options.is_special_victory_type_enabled(special_victory_type::colonization));

            handler_recorder recorder;
            EXPECT_FALSE(options.is_special_victory_type_enabled(special_victory_type::count));
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
        }

        TEST(simulation_options_test, default_serialized_form)
        {
            simulation_options options;
            recording_writer writer;
            {
                serializer s(writer);
                serialize(s, "options", options);
            }
            std::vector<std::string> expected = {
                "begin_object options",
                "begin_array bool_options size=6 compression=0 fixed=true single_line=false",
                "bool_element false",
                "bool_element true",
                "bool_element true",
                "bool_element false",
                "bool_element true",
                "bool_element true",
                "end_array",
                "begin_array float_options size=6 compression=0 fixed=true single_line=false",
            };
            for (int i = 0; i < 6; ++i)
            {
                expected.push_back("float_element 1");
            }
            expected.push_back("end_array");
            for (const char* name :
                 {"is_parallel_physics_enabled", "is_parallel_unit_move_enabled", "is_parallel_unit_orders_enabled",
                  "is_parallel_unit_ai_enabled", "is_parallel_weapons_enabled", "is_parallel_formations_enabled",
                  "is_parallel_spatial_manager_enabled", "is_parallel_player_ai_enabled", "are_update_buckets_enabled"})
            {
                expected.push_back(fmt::format("bool {} true", name));
            }
            const std::vector<std::string> rest = {
                "begin_object galaxy_generator_options",
                "begin_array excluded_npcs size=4 compression=0 fixed=true single_line=false",
                "bool_element false",
                "bool_element false",
                "bool_element false",
                "bool_element false",
                "end_array",
                "bool exclude_asteroids false",
                "bool exclude_militia false",
                "bool exclude_loot false",
                "end_object",
                "i32 military_victory_type 1",
                "end_object",
            };
            expected.insert(expected.end(), rest.begin(), rest.end());
            EXPECT_EQ(writer.calls, expected);
        }

        TEST(simulation_options_test, reads_every_field_and_keeps_a_victory_type_out_of_range)
        {
            std::vector<scripted_reader::answer> script = {true, false, false, true, false, false,
                                                           0.5,  1.0,   2.0,   1.0,  1.0,   3.0};
            for (int i = 0; i < 9; ++i)
            {
                script.emplace_back(i % 2 == 0);
            }
            for (const bool value : {false, true, false, false, true, false, true})
            {
                script.emplace_back(value);
            }
            script.emplace_back(i64{3});
            scripted_reader reader(script);
            simulation_options options;
            options.military_victory_type = military_victory_type::none;
            {
                serializer s(reader);
                serialize(s, options);
            }
            EXPECT_EQ(reader.errors, std::vector<std::string>{"enum out of range. key=military_victory_type value=3"});
            EXPECT_EQ(options.military_victory_type, military_victory_type::none);
            EXPECT_EQ(options.bool_options, (std::array<bool, 6>{true, false, false, true, false, false}));
            EXPECT_EQ(options.float_options, (std::array<f32, 6>{0.5f, 1.f, 2.f, 1.f, 1.f, 3.f}));
            EXPECT_TRUE(options.is_parallel_physics_enabled);
            EXPECT_FALSE(options.is_parallel_unit_move_enabled);
            EXPECT_TRUE(options.are_update_buckets_enabled);
            EXPECT_EQ(options.galaxy_generator_options.excluded_npcs, (std::array<bool, 4>{false, true, false, false}));
            EXPECT_TRUE(options.galaxy_generator_options.exclude_asteroids);
            EXPECT_FALSE(options.galaxy_generator_options.exclude_militia);
            EXPECT_TRUE(options.galaxy_generator_options.exclude_loot);
        }

        TEST(simulation_options_test, default_json_text_and_its_round_trip)
        {
            simulation_options options;
            json_string_writer writer;
            serialize(writer.get_serializer(), "options", options);
            const std::string text = writer.get_string();
            EXPECT_EQ(text, "{\n"
                            "    \"options\": {\n"
                            "        \"bool_options\": [\n"
                            "            false,\n"
                            "            true,\n"
                            "            true,\n"
                            "            false,\n"
                            "            true,\n"
                            "            true\n"
                            "        ],\n"
                            "        \"float_options\": [\n"
                            "            1.0,\n"
                            "            1.0,\n"
                            "            1.0,\n"
                            "            1.0,\n"
                            "            1.0,\n"
                            "            1.0\n"
                            "        ],\n"
                            "        \"is_parallel_physics_enabled\": true,\n"
                            "        \"is_parallel_unit_move_enabled\": true,\n"
                            "        \"is_parallel_unit_orders_enabled\": true,\n"
                            "        \"is_parallel_unit_ai_enabled\": true,\n"
                            "        \"is_parallel_weapons_enabled\": true,\n"
                            "        \"is_parallel_formations_enabled\": true,\n"
                            "        \"is_parallel_spatial_manager_enabled\": true,\n"
                            "        \"is_parallel_player_ai_enabled\": true,\n"
                            "        \"are_update_buckets_enabled\": true,\n"
                            "        \"galaxy_generator_options\": {\n"
                            "            \"excluded_npcs\": [\n"
                            "                false,\n"
                            "                false,\n"
                            "                false,\n"
                            "                false\n"
                            "            ],\n"
                            "            \"exclude_asteroids\": false,\n"
                            "            \"exclude_militia\": false,\n"
                            "            \"exclude_loot\": false\n"
                            "        },\n"
                            "        \"military_victory_type\": 1\n"
                            "    }\n"
                            "}");

            simulation_options changed;
            changed.bool_options = {true, false, false, true, false, false};
            changed.float_options[4] = 0.5f;
            changed.is_parallel_formations_enabled = false;
            changed.galaxy_generator_options.excluded_npcs[3] = true;
            changed.military_victory_type = military_victory_type::none;
            const bool report_unused_keys = true;
            json_string_reader reader(text, report_unused_keys);
            serialize(reader.get_serializer(), "options", changed);
            EXPECT_EQ(reader.get_reader().get_error_count(), 0u);
            EXPECT_EQ(changed, options);
        }

        TEST(simulation_options_test, json_arrays_of_another_size_are_reported)
        {
            for (const char* bools : {"[true, true, true, true, true]", "[true, true, true, true, true, true, true]"})
            {
                handler_recorder recorder(error_handler_result::skip, true);
                json_reader reader(fmt::format(R"({{ "bool_options": {}, "military_victory_type": 2 }})", bools),
                                   "options.json", false);
                reader.set_log_errors_only(true);
                simulation_options options;
                {
                    serializer s(reader);
                    serialize(s, options);
                }
                ASSERT_FALSE(reader.get_errors().empty());
                EXPECT_NE(reader.get_errors()[0].find("static array size mismatch. key=bool_options expected_size=6"),
                          std::string::npos)
                    << reader.get_errors()[0];
                EXPECT_EQ(options.military_victory_type, military_victory_type::planets_and_ships);
            }
        }

        TEST(simulation_options_test, checksum_of_the_defaults)
        {
            // Fletcher-32 of 1.0f (words 0x0000, 0x3f80): 0x3f803f80, at
            // positions 1 to 6. The bools true at positions 2, 3, 5 and 6, nine
            // switches on, planets (1).
            const u32 floats = static_cast<u32>(21ull * 0x3f803f80ull);
            EXPECT_EQ(checksum_of(simulation_options{}), 2u + 3u + 5u + 6u + floats + 9u + 1u);
        }

        TEST(simulation_options_test, each_field_moves_the_checksum_by_its_own_term)
        {
            const u32 base = checksum_of(simulation_options{});

            simulation_options faster_builds;
            faster_builds.float_options[2] = 2.f;
            // Fletcher-32 of 2.0f is 0x40004000; the third position weighs 3.
            EXPECT_EQ(checksum_of(faster_builds) - base, 3u * (0x40004000u - 0x3f803f80u));

            simulation_options serial_weapons;
            serial_weapons.is_parallel_weapons_enabled = false;
            EXPECT_EQ(base - checksum_of(serial_weapons), 1u);

            simulation_options no_buckets;
            no_buckets.are_update_buckets_enabled = false;
            EXPECT_EQ(base - checksum_of(no_buckets), 1u);

            simulation_options colonization;
            colonization.bool_options[3] = true;
            EXPECT_EQ(checksum_of(colonization) - base, 4u);

            simulation_options excluded;
            excluded.galaxy_generator_options.excluded_npcs[1] = true;
            excluded.galaxy_generator_options.exclude_militia = true;
            EXPECT_EQ(checksum_of(excluded) - base, 2u + 1u);

            simulation_options ships_too;
            ships_too.military_victory_type = military_victory_type::planets_and_ships;
            EXPECT_EQ(checksum_of(ships_too) - base, 1u);

            u32 overwritten = 12345;
            simulation_options{}.get_checksum(overwritten);
            EXPECT_EQ(overwritten, base);
        }

        // Collects the records an edit sends.
        struct sent_options
        {
            std::vector<simulation_options> records;
            simulation_options_sender sender()
            {
                return [this](const simulation_options& options) { records.push_back(options); };
            }
        };

        TEST(simulation_options_test, reflected_values_in_order_with_their_names)
        {
            const simulation_options options;
            sent_options sent;
            std::vector<std::shared_ptr<reflected_value>> values;
            simulation_options::make_reflected_values(options, sent.sender(), values);

            std::vector<std::string> names;
            for (const auto& value : values)
            {
                names.push_back(value->get_name());
                EXPECT_TRUE(value->is_changable());
            }
            const std::vector<std::string> expected = {"asset_income_rate_scalar",
                                                       "research_rate_scalar",
                                                       "unit_build_rate_scalar",
                                                       "gravity_well_orbit_speed_scalar",
                                                       "max_health_points_scalar",
                                                       "max_linear_speed_scalar",
                                                       "are_non_pickable_players_allowed",
                                                       "can_gravity_wells_move",
                                                       "home_planet_victory_enabled",
                                                       "colonization_victory_enabled",
                                                       "auction_penalties_enabled",
                                                       "player_lost_unlimited_detection",
                                                       "is_parallel_physics_enabled",
                                                       "is_parallel_unit_move_enabled",
                                                       "is_parallel_unit_orders_enabled",
                                                       "is_parallel_unit_ai_enabled",
                                                       "is_parallel_weapons_enabled",
                                                       "is_parallel_formations_enabled",
                                                       "is_parallel_spatial_manager_enabled",
                                                       "is_parallel_player_ai_enabled",
                                                       "are_update_buckets_enabled",
                                                       "military_victory_type"};
            EXPECT_EQ(names, expected);
            EXPECT_EQ(values[1]->to_string(), "1");
            EXPECT_EQ(values[6]->get_item_type(), reflected_value_item_type::toggle_button);
            EXPECT_EQ(values[21]->to_string(), "planets");
            EXPECT_EQ(values[21]->get_drop_box_item_count(), 3u);
            EXPECT_TRUE(sent.records.empty());
        }

        TEST(simulation_options_test, an_edit_sends_a_changed_copy_and_leaves_the_bound_record)
        {
            const simulation_options options;
            sent_options sent;
            std::vector<std::shared_ptr<reflected_value>> values;
            simulation_options::make_reflected_values(options, sent.sender(), values);

            values[2]->set_from_string("2.5");
            values[9]->toggle();
            values[16]->toggle();
            values[21]->set_drop_box_selected_item_index(2);

            ASSERT_EQ(sent.records.size(), 4u);
            simulation_options expected = options;
            expected.float_options[2] = 2.5f;
            EXPECT_EQ(sent.records[0], expected);
            expected = options;
            expected.bool_options[3] = true;
            EXPECT_EQ(sent.records[1], expected);
            expected = options;
            expected.is_parallel_weapons_enabled = false;
            EXPECT_EQ(sent.records[2], expected);
            expected = options;
            expected.military_victory_type = military_victory_type::planets_and_ships;
            EXPECT_EQ(sent.records[3], expected);
            EXPECT_EQ(options, simulation_options{});
        }

        TEST(simulation_options_test, debug_text)
        {
            simulation_options options;
            options.float_options[1] = 0.25f;
            options.float_options[5] = 10.f;
            EXPECT_EQ(options.to_string(), "{ bools:[false , true , true , false , true , true] , "
                                           "floats:[1 , 0.25 , 1 , 1 , 1 , 10]");
        }
    } // namespace
} // namespace velk
