#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/simulation_units.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // The names of the per-kind lists and bucket sets that hold the unit.
        std::vector<std::string> memberships(simulation_units& units, unit* u)
        {
            std::vector<std::string> names;
            const auto list = [&names, u](const char* name, const std::vector<unit*>& members) {
                if (std::find(members.begin(), members.end(), u) != members.end())
                {
                    names.push_back(name);
                }
            };
            list("gravity_wells", units._gravity_wells);
            list("all_phase_lanes", units._all_phase_lanes);
            for (std::size_t type = 0; type < units._phase_lanes_by_type.size(); ++type)
            {
                list(type == 0 ? "normal_lanes" : "other_lanes", units._phase_lanes_by_type[type]);
            }
            list("fleets", units._fleets);
            list("rally_points", units._rally_points);
            list("planets", units._planets);
            list("asteroids", units._asteroids);
            list("unit_factories", units._unit_factories);
            list("exotic_factories", units._exotic_factories);
            list("torpedos", units._torpedos);
            list("carriers", units._carriers);
            list("trade_ports", units._trade_ports);
            list("without_physics", units._units_without_physics_and_not_attached);
            list("unbuilt_self_building", units._unbuilt_self_building_units);
            list("buff_agents", units._buff_agents);
            list("always_detected", units._always_detected_units);
            const auto buckets = [&names, u](const char* name, const entity_update_buckets<unit>& set) {
                for (u32 tick = 0; tick < set.get_bucket_count(); ++tick)
                {
                    const std::vector<unit*>& bucket = set.get_bucket_for_tick(simulation_tick(tick));
                    if (std::find(bucket.begin(), bucket.end(), u) != bucket.end())
                    {
                        names.push_back(name);
                    }
                }
            };
            buckets("ai", units._unit_ai_update_buckets);
            buckets("move", units._unit_move_update_buckets);
            buckets("factory", units._unit_factory_update_buckets);
            buckets("health", units._unit_health_update_buckets);
            buckets("weapons", units._unit_weapons_update_buckets);
            buckets("antimatter", units._unit_antimatter_update_buckets);
            buckets("phase_resonance", units._unit_phase_resonance_update_buckets);
            buckets("items", units._unit_items_update_buckets);
            buckets("spatial", units._spatial_and_collision_update_buckets);
            buckets("lanes", units._phase_lanes_update_buckets);
            buckets("planets", units._planets_update_buckets);
            return names;
        }

        TEST(simulation_units_test, each_kind_of_unit_enters_its_lists_and_buckets_when_committed)
        {
            struct kind_case
            {
                const char* definition;
                std::function<void(create_unit_params&)> configure;
                std::vector<std::string> expected;
            };
            const auto as_well = [](create_unit_params& p) {
                p.gravity_well_params.emplace();
                p.fixture_params.emplace();
            };
            const auto as_planet = [](create_unit_params& p) { p.fixture_params.emplace().is_planet = true; };
            const auto half_built = [](create_unit_params& p) {
                p.build_params.emplace().build_percentage = 0.5f;
                p.build_params->is_self_building = true;
            };
            const kind_case cases[] = {
                {"test_star", as_well, {"gravity_wells", "without_physics", "move", "spatial", "lanes"}},
                // A star definition without gravity-well params makes no well.
                {"test_star", nullptr, {"without_physics", "move"}},
                {"test_planet",
                 as_planet,
                 {"planets", "unit_factories", "without_physics", "move", "factory", "health", "items", "planets"}},
                {"test_ship", nullptr, {"ai", "move", "health", "weapons", "antimatter", "phase_resonance", "items"}},
                {"test_ship",
                 half_built,
                 {"unbuilt_self_building", "ai", "move", "health", "weapons", "antimatter", "phase_resonance",
                  "items"}},
                {"test_fleet", nullptr, {"fleets", "without_physics", "move"}},
                {"test_rally_point", nullptr, {"rally_points", "without_physics", "move"}},
                {"test_asteroid", nullptr, {"asteroids", "without_physics", "move"}},
                // Structures on asteroids move with their asteroid.
                {"test_asteroid_extractor", nullptr, {"move"}},
                {"test_planet_structure", nullptr, {"move"}},
                // A factory structure that is only a pseudo structure builds.
                {"test_factory", nullptr, {"unit_factories", "exotic_factories", "move", "factory"}},
                {"test_torpedo", nullptr, {"torpedos", "move"}},
                {"test_carrier", nullptr, {"carriers", "move"}},
                {"test_trade_port", nullptr, {"trade_ports", "without_physics", "move"}},
                {"test_buff_agent", nullptr, {"without_physics", "buff_agents", "always_detected", "move"}},
            };
            for (const kind_case& each : cases)
            {
                test_world world;
                create_unit_params params = world.make_params(each.definition);
                if (each.configure)
                {
                    each.configure(params);
                }
                unit* const staged = world.stage_unit(params);
                EXPECT_TRUE(memberships(world.sim.get_units(), staged).empty()) << each.definition;
                world.commit();
                EXPECT_EQ(memberships(world.sim.get_units(), staged), each.expected) << each.definition;
                EXPECT_EQ(world.listener.events(), std::vector<std::string>{"created " + staged->to_string()});
            }
        }

        TEST(simulation_units_test, a_phase_lane_joins_both_wells_and_one_list_of_its_type)
        {
            test_world world;
            unit* const a = world.place_gravity_well({0.0, 0.0, 0.0});
            unit* const b = world.place_gravity_well({100.0, 0.0, 0.0});
            unit* const lane = world.place_lane(a, b, phase_lane_type::star);
            const simulation_units& units = world.sim.get_units();
            EXPECT_EQ(units._all_phase_lanes, std::vector<unit*>{lane});
            for (std::size_t type = 0; type < units._phase_lanes_by_type.size(); ++type)
            {
                EXPECT_EQ(units._phase_lanes_by_type[type].size(), type == 1 ? 1u : 0u);
            }
            EXPECT_EQ(a->get_gravity_well_data()->get_all_phase_lanes(), std::vector<unit*>{lane});
            EXPECT_EQ(b->get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::star),
                      std::vector<unit*>{lane});
            EXPECT_EQ(lane->get_phase_lane_data()->get_length(), 100.0);
            EXPECT_EQ(lane->get_definition()->get_name(), "unit_phase_lane");

            handler_recorder recorder;
            EXPECT_EQ(world.sim.stage_create_phase_lane({a, a, phase_lane_type::normal, {}, false}), nullptr);
            EXPECT_EQ(recorder.assert_texts().front(), "params.gravity_well_a != params.gravity_well_b");
        }

        TEST(simulation_units_test, a_unit_staged_in_a_tick_is_in_no_list_until_the_end_of_the_tick)
        {
            test_world world;
            unit* const a = world.place_gravity_well({0.0, 0.0, 0.0});
            unit* const b = world.place_gravity_well({100.0, 0.0, 0.0});
            unit* ship = nullptr;
            unit* lane = nullptr;
            world.listener.clear();
            world.run_tick([&](simulation_tick) {
                create_unit_params params = world.make_params("test_ship");
                params.current_gravity_well = a;
                ship = world.stage_unit(params);
                lane = world.sim.stage_create_phase_lane({a, b, phase_lane_type::normal, {}, false});
                // Found by id, but in no list, bucket or well, and unannounced.
                EXPECT_EQ(world.sim.get_units().find_unit(ship->get_id()), ship);
                EXPECT_TRUE(memberships(world.sim.get_units(), ship).empty());
                EXPECT_TRUE(world.sim.get_units()._all_phase_lanes.empty());
                EXPECT_EQ(ship->get_current_gravity_well(), nullptr);
                EXPECT_FALSE(ship->get_current_stage_index().has_value());
                EXPECT_EQ(ship->get_simulation(), &world.sim);
                EXPECT_TRUE(world.listener.events().empty());
            });
            EXPECT_EQ(ship->get_current_gravity_well(), a);
            EXPECT_EQ(ship->get_current_stage_index(), named_integral<u8>(0));
            EXPECT_EQ(world.sim.get_units()._all_phase_lanes, std::vector<unit*>{lane});
            EXPECT_EQ(world.listener.events(),
                      (std::vector<std::string>{"created " + ship->to_string(),
                                                "added_to_gravity_well " + ship->to_string() + " " + a->to_string(),
                                                "created " + lane->to_string()}));
            EXPECT_EQ(world.sim.get_units().find_unit(entity_id()), nullptr);
        }

        TEST(simulation_units_test, a_unit_staged_by_a_handler_during_a_commit_joins_the_next_batch)
        {
            test_world world;
            unit* first = world.stage_unit(world.make_params("test_ship"));
            world.stage_unit(world.make_params("test_fleet"));
            unit* third = nullptr;
            world.listener.on_unit_created = [&](unit& created) {
                if (&created == first)
                {
                    third = world.stage_unit(world.make_params("test_asteroid"));
                }
            };
            world.commit();
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(world.listener.events(),
                      (std::vector<std::string>{"created <unit(test_ship)[0]>", "created <unit(test_fleet)[1]>",
                                                "created <unit(test_asteroid)[2]>"}));
            EXPECT_FALSE(world.sim.get_units().has_any_create_unit_staged());

            // Committing with nothing staged raises nothing.
            world.listener.clear();
            world.commit();
            EXPECT_TRUE(world.listener.events().empty());
        }

        TEST(simulation_units_test, override_ids_only_move_forward)
        {
            test_world world;
            for (const u32 id : {40u, 50u})
            {
                create_unit_params params = world.make_params("test_ship");
                params.override_entity_id = entity_id(id);
                EXPECT_EQ(world.stage_unit(params)->get_id(), entity_id(id));
            }
            EXPECT_EQ(world.sim.get_units().get_registry().get_next_entity_id(), entity_id(51));
            EXPECT_EQ(world.stage_unit(world.make_params("test_ship"))->get_id(), entity_id(51));

            // An override below the next id is refused and the next id used.
            handler_recorder recorder;
            create_unit_params params = world.make_params("test_ship");
            params.override_entity_id = entity_id(40);
            EXPECT_EQ(world.stage_unit(params)->get_id(), entity_id(52));
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_next_entity_id <= override_id"});
            world.commit();
        }

        TEST(simulation_units_test, a_rotation_speed_range_with_equal_ends_takes_one_draw_less)
        {
            test_world world;
            // The star's speed range is [2, 6], the planet's [4, 4]; both
            // tilt ranges differ in their ends.
            const auto draws_for = [&world](const char* definition) {
                const random_stream before = world.sim.peek_random_stream();
                create_unit_params params = world.make_params(definition);
                params.fixture_params.emplace();
                unit* const fixture = world.stage_unit(params);
                world.commit();
                random_stream replay = before;
                u32 steps = 0;
                while (replay != world.sim.peek_random_stream() && steps < 100)
                {
                    replay.next_raw();
                    ++steps;
                }
                return std::pair{steps, fixture->get_gravity_well_fixture_data()};
            };
            const auto [star_steps, star] = draws_for("test_star");
            const auto [planet_steps, planet] = draws_for("test_planet");
            EXPECT_EQ(star_steps, 5u);
            EXPECT_EQ(planet_steps, 4u);
            EXPECT_FLOAT_EQ(planet->axis_rotation_speed, 4.f * 0.017453294f);
            EXPECT_GE(star->axis_rotation_speed, 2.f * 0.017453294f);
            EXPECT_LE(star->axis_rotation_speed, 6.f * 0.017453294f);
            EXPECT_TRUE(star->axis_rotation_direction_is_clockwise);
            EXPECT_NEAR(length(star->_rotation_axis), 1.f, 1e-5f);
        }

        TEST(simulation_units_test, staging_writes_its_audit_line_and_record_entry)
        {
            velk::testing::temp_folder folder;
            {
                test_world world;
                player* const owner = world.add_player(2);
                world.sim.get_audit_record().begin(0);
                world.run_tick();
                world.sim.open_audit_log(folder / "audit.log");
                create_unit_params params = world.make_params("test_ship");
                params.owner_player = owner;
                params.source = create_unit_source::unit_factory;
                unit* const ship = world.stage_unit(params);
                const u32 checksum = world.sim.peek_random_stream().get_checksum();
                world.commit();
                world.teardown();
                EXPECT_EQ(velk::testing::read_file_bytes(folder / "audit.log"),
                          fmt::format("[1][{0}] Creating Unit (unit_factory) : test_ship. id=0 , "
                                      "owner_player=<player(test_player)[0]>\n"
                                      "[1][{0}] Changed Unit Owner : unit=<unit(test_ship)[0]> , old=null , "
                                      "new=<player(test_player)[0]>\n"
                                      "[1][{0}] Tearing down simulation...\n",
                                      checksum));
                (void)ship;
            }
        }

        TEST(simulation_units_test, the_record_notes_each_creation_while_it_records)
        {
            test_world world;
            world.sim.get_audit_record().begin(0);
            world.run_tick();
            unit* const ship = world.create_unit("test_ship");
            const simulation_audit_record& record = world.sim.get_audit_record();
            const std::vector<simulation_audit_record_entry>& entries =
                record.get_frames()[*record.get_frame_cursor()].entries;
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].type, simulation_audit_record_entry_type::create_unit);
            EXPECT_EQ(entries[0].source, named_integral<u32>(ship->get_id().value()));
        }

        TEST(simulation_units_test, the_commit_places_owns_and_announces_the_unit)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const star = world.place_gravity_well({});
            unit* const fleet = world.create_unit("test_fleet");
            world.listener.clear();
            create_unit_params params = world.make_params("test_ship");
            params.owner_player = owner;
            params.current_gravity_well = star;
            params.fleet = fleet;
            params.current_antimatter_percentage = 0.25f;
            params.random_skin_offset = 3;
            unit* const ship = world.stage_unit(params);
            world.commit();
            EXPECT_EQ(
                world.listener.events(),
                (std::vector<std::string>{"owner_changed <unit(test_ship)[2]> null <player(test_player)[0]> false",
                                          "created <unit(test_ship)[2]>",
                                          "added_to_gravity_well <unit(test_ship)[2]> <unit(test_star)[0]>"}));
            EXPECT_EQ(ship->get_owner_player(), owner);
            EXPECT_EQ(ship->get_original_owner_player(), owner);
            EXPECT_EQ(owner->units.get_all_units(), std::vector<unit*>{ship});
            EXPECT_EQ(ship->get_current_gravity_well(), star);
            EXPECT_EQ(ship->get_random_skin_offset(), 3);
            EXPECT_EQ(fleet->get_fleet_data()->get_units(), std::vector<unit*>{ship});
            EXPECT_EQ(ship->get_owner_fleet(), fleet);
            EXPECT_FLOAT_EQ(ship->get_antimatter()->get_current_antimatter(), 25.f);
            EXPECT_TRUE(ship->has_physics_data());

            // A fleet that goes first lets go of its members.
            world.sim.get_units().stage_release_unit(*fleet);
            world.commit();
            EXPECT_EQ(ship->get_owner_fleet(), nullptr);
        }

        TEST(simulation_units_test, recoverable_data_problems_alert_and_the_commit_goes_on)
        {
            test_world world;
            create_unit_params leveled = world.make_params("test_fleet");
            leveled.level = 2;
            create_unit_params lost = world.make_params("test_ship");
            lost.is_spawned_in_hyperspace = true;
            unit* const fleet = world.stage_unit(leveled);
            unit* const ship = world.stage_unit(lost);
            handler_recorder recorder;
            world.commit();
            EXPECT_EQ(
                recorder.alert_texts(),
                (std::vector<std::string>{"Creating a unit with a specific level when it doesn't support levels : "
                                          "<unit(test_fleet)[0]>",
                                          "hyperspace_destination_gravity_well == nullptr. unit=<unit(test_ship)[1]> , "
                                          "destination=null"}));
            EXPECT_EQ(world.sim.get_units()._spawned_units_in_hyperspace, std::vector<unit*>{ship});
            EXPECT_EQ(world.sim.get_units()._fleets, std::vector<unit*>{fleet});
        }

        TEST(simulation_units_test, preconditions_of_staging_are_assertions)
        {
            test_world world;
            handler_recorder recorder;
            create_unit_params params = world.make_params("test_ship");
            params.unit_definition = nullptr;
            EXPECT_EQ(world.stage_unit(params), nullptr);
            EXPECT_FALSE(world.sim.get_units().has_any_create_unit_staged());

            // Gravity-well params for a definition without the part.
            create_unit_params ship = world.make_params("test_ship");
            ship.gravity_well_params.emplace();
            EXPECT_EQ(world.stage_unit(ship)->get_gravity_well_data(), nullptr);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"params.unit_definition != nullptr", "definition->gravity_well"}));
            world.commit();

            // Staging from another thread once the tick thread is known.
            world.run_tick();
            recorder.clear();
            std::thread([&] { world.stage_unit(world.make_params("test_ship")); }).join();
            EXPECT_EQ(recorder.assert_texts().front(), "_simulation.is_in_execute_tick_thread()");
            world.commit();
        }

        TEST(unit_test, to_string_needs_an_id)
        {
            test_world world;
            unit* const ship = world.create_unit("test_ship");
            EXPECT_EQ(ship->to_string(), "<unit(test_ship)[0]>");
            const unit loose(world.get_unit_definition("test_ship"));
            handler_recorder recorder;
            loose.to_string();
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"has_value()"});
        }
    } // namespace
} // namespace velk
