#include "engine/random/random_stream.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_elevators.h"
#include "game/simulations/planets/planet_elevators_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/user_interface/unit_user_interface_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        planet_elevators_definition make_elevators_test_definition(u64 starting, f32 per_level)
        {
            planet_elevators_definition definition;
            definition.elevator_meshes = {resource_id("mesh_a"), resource_id("mesh_b")};
            definition.starting_elevator_count = starting;
            definition.per_level_elevator_count = per_level;
            definition.car_count_per_elevator_connection = 6;
            definition.car_max_travel_time = 10.f;
            definition.car_max_travel_time_offset = 2.f;
            definition.car_tangent_offset_distance = 0.5f;
            definition.car_path_count = 16;
            definition.car_path_min_t_delta = 0.25f;
            return definition;
        }

        // Reads the record from JSON text and answers the reader's errors.
        template <typename RecordT>
        std::vector<std::string> read_elevators_json(const std::string& text, RecordT& record)
        {
            handler_recorder recorder(error_handler_result::skip, true);
            json_reader reader(text, "elevators.json", false);
            reader.set_log_errors_only(true);
            {
                serializer s(reader);
                serialize(s, record);
            }
            return reader.get_errors();
        }

        template <typename RecordT> std::string write_elevators_json(RecordT& record)
        {
            json_string_writer text;
            serialize(text.get_serializer(), record);
            return text.get_string();
        }

        bool has_error_with(const std::vector<std::string>& errors, std::string_view part)
        {
            for (const std::string& each : errors)
            {
                if (each.find(part) != std::string::npos)
                {
                    return true;
                }
            }
            return false;
        }

        TEST(planet_elevators_test, the_target_count_grows_with_the_level_above_zero)
        {
            struct count_case
            {
                std::optional<i32> level;
                u64 starting;
                f32 per_level;
                u64 expected;
            };
            const count_case cases[] = {
                {std::nullopt, 3, 1.5f, 0},
                {0, 3, 1.5f, 0},
                {-2, 3, 1.5f, 0},
                {1, 3, 1.5f, 5},
                {2, 3, 1.5f, 6},
                {3, 0, 0.5f, 2},
                {1, 0, 0.25f, 0},
                {5, 1, 0.f, 1},
                {1000000, 256, 64.f, 256},
            };
            for (const count_case& each : cases)
            {
                EXPECT_EQ(get_planet_elevator_target_count(
                              make_elevators_test_definition(each.starting, each.per_level), each.level),
                          each.expected)
                    << each.level.value_or(-99) << " " << each.starting << " " << each.per_level;
            }
        }

        TEST(planet_elevators_test, an_update_converges_at_once_and_explodes_only_when_playing_effects)
        {
            const planet_elevators_definition definition = make_elevators_test_definition(3, 2.f);
            planet_elevator_context context;
            context.owner_definition = &definition;
            context.can_have_planet_elevators = true;
            context.level = 1;
            context.surface_radius = 100.f;
            context.min_buffer_distance_surface_radius_scalar = 0.1f;
            context.max_connection_distance_surface_radius_scalar = 3.f;

            planet_elevators elevators;
            EXPECT_TRUE(elevators.update(context, true).empty());
            ASSERT_EQ(elevators.elevator_instances.size(), 5u);
            EXPECT_EQ(elevators.next_elevator_id, 5u);
            for (u64 i = 0; i < 5; ++i)
            {
                const planet_elevator_instance& each = elevators.elevator_instances[i];
                EXPECT_EQ(each.id, i);
                EXPECT_LT(each.mesh_index, 2u);
                EXPECT_NEAR(length(each.basis.position), 100.f, 1e-3f);
                // A reach beyond the diameter connects every pair.
                EXPECT_EQ(each.connection_indices.size(), 4u);
            }

            // Level 0: every elevator goes, each with its explosion.
            const std::vector<planet_elevator_basis> last_bases = {elevators.elevator_instances[4].basis,
                                                                   elevators.elevator_instances[3].basis};
            context.level = 0;
            planet_elevators after_seek = elevators;
            const std::vector<planet_elevator_basis> explosions = elevators.update(context, true);
            ASSERT_EQ(explosions.size(), 5u);
            EXPECT_EQ(explosions[0], last_bases[0]);
            EXPECT_EQ(explosions[1], last_bases[1]);
            EXPECT_TRUE(elevators.elevator_instances.empty());
            EXPECT_TRUE(after_seek.update(context, false).empty());
            EXPECT_TRUE(after_seek.elevator_instances.empty());
            // Ids keep counting.
            context.level = 1;
            static_cast<void>(elevators.update(context, true));
            EXPECT_EQ(elevators.elevator_instances.front().id, 5u);

            // A planet type without elevators leaves them as they are.
            context.can_have_planet_elevators = false;
            context.level = 0;
            EXPECT_TRUE(elevators.update(context, true).empty());
            EXPECT_EQ(elevators.elevator_instances.size(), 5u);
            // Without an owner that has elevators the target is 0.
            context.can_have_planet_elevators = true;
            context.owner_definition = nullptr;
            context.level = 4;
            static_cast<void>(elevators.update(context, true));
            EXPECT_TRUE(elevators.elevator_instances.empty());
        }

        TEST(planet_elevators_test, connections_join_pairs_strictly_within_reach_in_index_order)
        {
            planet_elevator_context context;
            context.surface_radius = 10.f;
            context.max_connection_distance_surface_radius_scalar = 0.5f; // reach 5
            planet_elevators elevators;
            for (const float3& position :
                 {float3{0.f, 0.f, 0.f}, float3{5.f, 0.f, 0.f}, float3{4.9f, 0.f, 0.f}, float3{0.f, 3.f, 0.f}})
            {
                planet_elevator_instance& added = elevators.elevator_instances.emplace_back();
                added.basis.position = position;
                added.connection_indices = {99};
            }
            elevators.rebuild_connections(context);
            const std::vector<std::vector<u64>> expected = {{2, 3}, {2}, {0, 1}, {0}};
            for (u64 i = 0; i < expected.size(); ++i)
            {
                EXPECT_EQ(elevators.elevator_instances[i].connection_indices, expected[i]) << i;
            }
        }

        TEST(planet_elevators_test, a_new_elevator_keeps_its_distance_when_it_can_and_takes_the_best_draw_otherwise)
        {
            const planet_elevators_definition definition = make_elevators_test_definition(0, 0.f);
            planet_elevator_context context;
            context.owner_definition = &definition;
            context.surface_radius = 50.f;
            context.min_buffer_distance_surface_radius_scalar = 0.5f;
            planet_elevators elevators;
            random_stream stream(7);
            for (int i = 0; i < 4; ++i)
            {
                elevators.add_elevator(context, stream);
            }
            for (u64 i = 0; i < 4; ++i)
            {
                const planet_elevator_basis& basis = elevators.elevator_instances[i].basis;
                for (u64 j = 0; j < i; ++j)
                {
                    EXPECT_GT(length(basis.position - elevators.elevator_instances[j].basis.position), 25.f);
                }
                // Upright on the surface: the basis's up axis is the position's direction.
                const float3 up = basis.position.get_normalized_or_x_axis();
                EXPECT_NEAR(dot(basis.rotation.r1, up), 1.f, 1e-4f);
            }

            // No room anywhere: the draw farthest from the others stands.
            context.min_buffer_distance_surface_radius_scalar = 10.f;
            elevators.add_elevator(context, stream);
            EXPECT_EQ(elevators.elevator_instances.size(), 5u);
            EXPECT_NEAR(length(elevators.elevator_instances.back().basis.position), 50.f, 1e-3f);
        }

        TEST(planet_elevators_test, car_paths_are_drawn_from_the_player_id_within_their_stretch)
        {
            const planet_elevators_definition definition = make_elevators_test_definition(0, 0.f);
            planet_elevator_cars cars;
            cars.setup_car_paths(&definition, 3);
            ASSERT_EQ(cars.get_car_paths().size(), 16u);
            EXPECT_EQ(cars.get_elevator_connection_car_count(), 6u);
            EXPECT_EQ(cars.get_max_travel_time(), 10.f);
            EXPECT_EQ(cars.get_tangent_offset_distance(), 0.5f);
            bool has_forward = false;
            bool has_backward = false;
            for (const planet_elevator_car_path& path : cars.get_car_paths())
            {
                EXPECT_GE(path.begin_t, 0.f);
                EXPECT_LE(path.begin_t, 0.75f);
                EXPECT_GE(path.end_t, std::min(path.begin_t + 0.25f, 1.f));
                EXPECT_LE(path.end_t, 1.f);
                EXPECT_GE(path.travel_time_offset, 0.f);
                EXPECT_LE(path.travel_time_offset, 2.f);
                (path.is_forward ? has_forward : has_backward) = true;
            }
            EXPECT_TRUE(has_forward && has_backward);

            planet_elevator_cars same;
            same.setup_car_paths(&definition, 3);
            EXPECT_EQ(same.get_car_paths(), cars.get_car_paths());
            planet_elevator_cars other;
            other.setup_car_paths(&definition, 4);
            EXPECT_NE(other.get_car_paths(), cars.get_car_paths());

            // No part: nothing; a zero min_t_delta: the alert and no path.
            planet_elevator_cars without;
            without.setup_car_paths(nullptr, 3);
            EXPECT_TRUE(without.get_car_paths().empty());
            EXPECT_EQ(without.get_elevator_connection_car_count(), 0u);
            planet_elevators_definition zero_delta = definition;
            zero_delta.car_path_min_t_delta = 0.f;
            handler_recorder recorder(error_handler_result::skip);
            without.setup_car_paths(&zero_delta, 3);
            EXPECT_TRUE(without.get_car_paths().empty());
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"car_path_min_t_delta must be > 0.f"});
        }

        TEST(planet_elevators_test, a_car_runs_its_stretch_on_its_side_of_the_centre_line)
        {
            // One path: forward over [0.2, 0.6], a trip of 10 s.
            planet_elevator_cars cars;
            ASSERT_EQ(read_elevators_json(R"({"car_paths": [{"is_forward": true, "begin_t": 0.2, "end_t": 0.6,
                "travel_time_offset": 0}], "elevator_connection_car_count": 6, "max_travel_time": 10,
                "tangent_offset_distance": 0.5})",
                                          cars),
                      std::vector<std::string>{});
            const float3 start{10.f, 0.f, 0.f};
            const float3 end{0.f, 10.f, 0.f};
            const float3 direction = normalize(end - start);
            const float3 up{0.f, 0.f, 1.f};
            const float3 tangent = cross(up, direction);

            // Hidden while t <= 0.2 or t >= 0.6; halfway through at t = 0.4.
            for (const f64 hidden : {0.0, 1.0, 2.0, 6.0, 8.0, 10.0})
            {
                EXPECT_FALSE(cars.get_car_transform(hidden, start, end, direction, tangent, up, 0, 0, 0).has_value())
                    << hidden;
            }
            const auto centre = cars.get_car_transform(4.0, start, end, direction, tangent, up, 0, 0, 0);
            ASSERT_TRUE(centre.has_value());
            const float3 middle = (start + end) * 0.5f;
            EXPECT_NEAR(length(centre->position - middle * (10.f / length(middle))), 0.f, 1e-4f);

            // Lanes: 0 and 1 on the centre line, 2 one spacing on the negative
            // side, 3 on the positive, 4 and 5 two spacings out.
            const f32 lanes[] = {0.f, 0.f, -1.f, 1.f, -2.f, 2.f};
            for (u64 car = 0; car < 6; ++car)
            {
                const auto placed = cars.get_car_transform(4.0, start, end, direction, tangent, up, 0, 0, car);
                ASSERT_TRUE(placed.has_value());
                const float3 expected_unscaled = middle + tangent * (lanes[car] * 0.5f);
                const float3 expected = expected_unscaled * (10.f / length(expected_unscaled));
                EXPECT_NEAR(length(placed->position - expected), 0.f, 1e-4f) << car;
                EXPECT_NEAR(length(placed->position), 10.f, 1e-4f) << car;
            }

            // Backward: from end to start, facing the other way.
            planet_elevator_cars backward;
            ASSERT_EQ(read_elevators_json(R"({"car_paths": [{"is_forward": false, "begin_t": 0.0, "end_t": 1.0,
                "travel_time_offset": 0}], "elevator_connection_car_count": 1, "max_travel_time": 10,
                "tangent_offset_distance": 0})",
                                          backward),
                      std::vector<std::string>{});
            const auto early = backward.get_car_transform(1.0, start, end, direction, tangent, up, 0, 0, 0);
            const auto forward_early = cars.get_car_transform(3.0, start, end, direction, tangent, up, 0, 0, 0);
            ASSERT_TRUE(early.has_value());
            ASSERT_TRUE(forward_early.has_value());
            EXPECT_LT(length(early->position - end), length(early->position - start));
            EXPECT_EQ(early->rotation, float3x3::make_rotation_forward_up(-direction, up));
            EXPECT_EQ(forward_early->rotation, float3x3::make_rotation_forward_up(direction, up));
        }

        TEST(planet_elevators_test, saved_elevators_and_cars_round_trip_and_bad_indices_are_refused)
        {
            const planet_elevators_definition definition = make_elevators_test_definition(2, 1.f);
            planet_elevator_context context;
            context.owner_definition = &definition;
            context.can_have_planet_elevators = true;
            context.level = 2;
            context.surface_radius = 20.f;
            context.max_connection_distance_surface_radius_scalar = 5.f;
            planet_elevators elevators;
            elevators.last_known_owner_player = player_index(3);
            static_cast<void>(elevators.update(context, false));
            const std::string written = write_elevators_json(elevators);
            planet_elevators read_back;
            EXPECT_EQ(read_elevators_json(written, read_back), std::vector<std::string>{});
            EXPECT_EQ(write_elevators_json(read_back), written);
            EXPECT_EQ(read_back.last_known_owner_player, player_index(3));

            const char* const bad_texts[] = {
                R"({"elevator_instances": [{"id": 0, "basis": {"position": [0, 0, 1], "rotation": [1, 0, 0, 0, 1, 0, 0, 0, 1]},
                    "mesh_index": 0, "connection_indices": [1]}], "next_elevator_id": 1})",
                R"({"elevator_instances": [{"id": 0, "basis": {"position": [0, 0, 1], "rotation": [1, 0, 0, 0, 1, 0, 0, 0, 1]},
                    "mesh_index": 0, "connection_indices": [0]}], "next_elevator_id": 1})",
                R"({"elevator_instances": [{"id": 4, "basis": {"position": [0, 0, 1], "rotation": [1, 0, 0, 0, 1, 0, 0, 0, 1]},
                    "mesh_index": 0, "connection_indices": []}], "next_elevator_id": 1})",
                R"({"elevator_instances": [{"id": 0, "basis": {"position": [0, 0, 1], "rotation": [1, 0, 0, 0, 1, 0, 0, 0, 1]},
                    "mesh_index": 64, "connection_indices": []}], "next_elevator_id": 1})",
            };
            for (const char* text : bad_texts)
            {
                planet_elevators bad;
                EXPECT_TRUE(has_error_with(read_elevators_json(text, bad), "key=elevator_instances")) << text;
                EXPECT_TRUE(bad.elevator_instances.empty()) << text;
            }

            planet_elevator_cars cars;
            cars.setup_car_paths(&definition, 9);
            const std::string cars_text = write_elevators_json(cars);
            planet_elevator_cars cars_back;
            EXPECT_EQ(read_elevators_json(cars_text, cars_back), std::vector<std::string>{});
            EXPECT_EQ(cars_back.get_car_paths(), cars.get_car_paths());
            for (const char* text :
                 {R"({"car_paths": [{"is_forward": true, "begin_t": 0.6, "end_t": 0.5, "travel_time_offset": 0}],
                     "elevator_connection_car_count": 1, "max_travel_time": 1, "tangent_offset_distance": 0})",
                  R"({"car_paths": [], "elevator_connection_car_count": 65, "max_travel_time": 1,
                     "tangent_offset_distance": 0})"})
            {
                planet_elevator_cars bad;
                EXPECT_TRUE(has_error_with(read_elevators_json(text, bad), "key=car_paths")) << text;
                EXPECT_TRUE(bad.get_car_paths().empty());
                EXPECT_EQ(bad.get_elevator_connection_car_count(), 0u);
            }
        }

        TEST(planet_elevators_definition_test, counts_are_bounded_when_read_and_the_schema_keeps_its_order)
        {
            const std::string valid = R"({"elevator_meshes": ["a"], "starting_elevator_count": 3,
                "per_level_elevator_count": 1.5, "explosion_effect": "boom", "explosion_sound": "",
                "car_count_per_elevator_connection": 2, "car_max_travel_time": 4, "car_max_travel_time_offset": 1,
                "car_tangent_offset_distance": 0.5, "car_path_count": 8, "car_path_min_t_delta": 0.1,
                "cars_texture_animation": "cars", "car_width": 1, "car_height": 2})";
            planet_elevators_definition definition;
            EXPECT_EQ(read_elevators_json(valid, definition), std::vector<std::string>{});
            EXPECT_EQ(definition.starting_elevator_count, 3u);
            EXPECT_EQ(definition.car_path_count, 8u);
            EXPECT_EQ(definition.explosion_effect.get_text(), "boom");

            struct bound_case
            {
                const char* key;
                const char* value;
            };
            const bound_case cases[] = {{"starting_elevator_count", "257"},
                                        {"car_count_per_elevator_connection", "65"},
                                        {"car_path_count", "1025"},
                                        {"per_level_elevator_count", "64.5"},
                                        {"car_max_travel_time", "-1"}};
            for (const bound_case& each : cases)
            {
                std::string text = valid;
                const std::size_t at =
                    text.find(std::string("\"") + each.key + "\": ") + std::string(each.key).size() + 4;
                text.replace(at, text.find_first_of(",}", at) - at, each.value);
                planet_elevators_definition bounded;
                const std::vector<std::string> errors = read_elevators_json(text, bounded);
                EXPECT_TRUE(has_error_with(errors, std::string("key=") + each.key)) << text;
            }

            json_schema schema;
            schema.add_def("planet_elevators_definition", make_json_schema_planet_elevators_definition());
            json_string_writer text;
            schema.write(text.get_serializer().get_writer());
            rapidjson::Document document;
            document.Parse(text.get_string().c_str());
            ASSERT_FALSE(document.HasParseError());
            const rapidjson::Value& object = document["$defs"]["planet_elevators_definition"];
            std::vector<std::string> required;
            for (const auto& each : object["required"].GetArray())
            {
                required.emplace_back(each.GetString());
            }
            EXPECT_EQ(required.size(), 15u);
            EXPECT_STREQ(object["properties"]["elevator_meshes"]["items"]["$ref"].GetString(), "#/$defs/mesh_ptr");
            EXPECT_STREQ(object["properties"]["car_basic_constants"]["$ref"].GetString(),
                         "#/$defs/prim3d_basic_cb_data");
            EXPECT_EQ(object["properties"]["car_path_count"]["minimum"].GetInt(), 0);
        }

        TEST(planet_elevators_test, elevators_and_unit_interface_state_leave_the_simulation_checksum_alone)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {500.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well);
            const simulation_checksum before = world.sim.make_checksum(simulation_checksum_quality::full, nullptr);

            const planet_elevators_definition definition = make_elevators_test_definition(3, 1.f);
            planet_elevator_context context;
            context.owner_definition = &definition;
            context.can_have_planet_elevators = true;
            context.level = 2;
            context.surface_radius = 100.f;
            context.max_connection_distance_surface_radius_scalar = 1.f;
            planet_elevators& elevators = planet->get_planet_data()->elevators;
            static_cast<void>(elevators.update(context, false));
            EXPECT_EQ(elevators.elevator_instances.size(), 5u);
            elevators.last_known_owner_player = player_index(1);

            unit_user_interface_data& interface_state = ship->get_user_interface_data();
            interface_state._alert_type = unit_alert_type::negative_buff;
            interface_state._alert_start_time = 12'345;
            interface_state._rally_lines_reveal_time = 678;
            EXPECT_EQ(world.sim.make_checksum(simulation_checksum_quality::full, nullptr), before);
        }

        TEST(planet_elevators_test, a_new_games_players_draw_their_cars_from_their_ids)
        {
            test_world world;
            player* const builder = world.add_player(0, "test_player_elevators");
            player* const plain = world.add_player(1);
            world.sim.finish_players_setup();
            ASSERT_TRUE(builder->get_definition()->planet_elevators.has_value());
            EXPECT_EQ(builder->elevator_cars.get_car_paths().size(), 4u);
            EXPECT_EQ(builder->elevator_cars.get_elevator_connection_car_count(), 2u);
            planet_elevator_cars expected;
            expected.setup_car_paths(&*builder->get_definition()->planet_elevators, builder->get_id().value());
            EXPECT_EQ(builder->elevator_cars.get_car_paths(), expected.get_car_paths());
            EXPECT_TRUE(plain->elevator_cars.get_car_paths().empty());
        }
    } // namespace
} // namespace velk
