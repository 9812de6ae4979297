#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        const std::vector<std::string> planet_data_keys = {
            "buff_modifier_values",
            "structure_modifier_values",
            "future_structure_modifier_values",
            "item_modifier_values",
            "future_item_modifier_values",
            "culture_modifier_values",
            "last_player_ownership_change_tick",
            "current_level",
            "development_track_upgrade_price_offset",
            "tracks",
            "track_upgrades",
            "asteroids",
            "structures",
            "structure_builder_ships",
            "next_structure_builder_ship_spawn_tick",
            "used_structure_slots",
            "building_structure_count",
            "building_trade_port_count",
            "building_phase_resonance_synchronizer_count",
            "building_unity_provider_count",
            "finished_building_trade_port_structures",
            "finished_building_phase_resonance_synchronizer_structures",
            "finished_building_unit_provider_structures",
            "usable_culture_provider_structures",
            "usable_unit_factory_structures",
            "usable_unit_factory_structures_in_future",
            "usable_structure_stacks",
            "player_data_array",
            "current_health_points",
            "current_shield_points",
            "transmuted_assets_consumed",
            "transmuted_assets_produced",
            "last_bombed_timer",
            "is_recovering_from_bombing",
            "is_destroyed",
            "is_structure_plate_spin_changing",
            "current_structure_plate_spin",
            "destination_structure_plate_spin",
            "hidden_artifact",
            "elevators",
        };

        std::string write_planet_json(test_world& world, planet_data& data)
        {
            json_string_writer writer;
            serializer& s = writer.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false);
            s.set_params(&params);
            serialize_object(s, "planet_data", data);
            simulation_serializer_params::remove(s);
            return writer.get_string();
        }

        u64 read_planet_json(test_world& world, planet_data& data, const std::string& text)
        {
            const bool report_unused_keys = false;
            json_string_reader reader(text, report_unused_keys);
            serializer& s = reader.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
            s.set_params(&params);
            serialize_object(s, "planet_data", data);
            simulation_serializer_params::remove(s);
            return reader.get_reader().get_error_count();
        }

        // The text with the first occurrence of from replaced by to.
        std::string replace_once(std::string text, const std::string& from, const std::string& to)
        {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
            {
                text.replace(at, from.size(), to);
            }
            return text;
        }

        TEST(planet_data_test, the_saved_form_keeps_key_order_and_reads_back_to_the_same_checksum)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            data.buff_modifier_values[3] = {2.f, -0.5f};
            data.current_level = planet_level{4};
            data.tracks[5].current_level = planet_track_level{2};
            data.track_upgrades.push_back({planet_track_type::mining, {10.f, 20.f, 0.f}, 30.f, 0.25f});
            data.get_player_data_for_write(player_index(1))->last_detected_tick = simulation_tick(7);
            data.get_player_data_for_write(player_index(1))->last_detected_data.owner_player_index = player_index(0);
            data.current_health_points = 12.f;
            data.destination_structure_plate_spin = 6.2831855f;
            // Every optional key present.
            data.last_player_ownership_change_tick = simulation_tick(3);
            data.next_structure_builder_ship_spawn_tick = simulation_tick(5);
            data.last_bombed_timer = simulation_tick(2);
            data.hidden_artifact.set_id(resource_id("unit_item_default"));

            const std::string text = write_planet_json(world, data);
            std::size_t position = 0;
            for (const std::string& key : planet_data_keys)
            {
                const std::size_t at = text.find("\"" + key + "\"", position);
                ASSERT_NE(at, std::string::npos) << key << " after position " << position;
                position = at;
            }

            planet_data copy(data.get_player_data_array().size());
            EXPECT_EQ(read_planet_json(world, copy, text), 0u);
            EXPECT_EQ(make_checksum(copy), make_checksum(data));
            EXPECT_EQ(copy.tracks[5].current_level, planet_track_level{2});
            EXPECT_EQ(copy.tracks[5].track_type, planet_track_type::surveying);
            EXPECT_EQ(copy.get_player_data(player_index(1))->last_detected_tick, simulation_tick(7));
            EXPECT_EQ(write_planet_json(world, copy), text);
        }

        TEST(planet_data_test, a_save_with_the_wrong_shape_is_a_reader_error)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            const std::string text = write_planet_json(world, data);
            const std::string one_track = "{\n                \"current_level\": 0\n            }";
            ASSERT_NE(text.find(one_track), std::string::npos) << text;
            const std::string broken[] = {
                // Five and seven tracks.
                replace_once(text, one_track + ",", ""),
                replace_once(text, one_track, one_track + ", " + one_track),
                // A spin outside a whole turn.
                replace_once(text, "\"destination_structure_plate_spin\": 0",
                             "\"destination_structure_plate_spin\": 7"),
                replace_once(text, "\"current_structure_plate_spin\": 0", "\"current_structure_plate_spin\": -1"),
            };
            for (const std::string& each : broken)
            {
                planet_data copy(data.get_player_data_array().size());
                EXPECT_GT(read_planet_json(world, copy, each), 0u);
                EXPECT_TRUE(is_plate_spin_normalized(copy.current_structure_plate_spin));
                EXPECT_TRUE(is_plate_spin_normalized(copy.destination_structure_plate_spin));
            }
        }

        TEST(planet_data_test, a_loaded_planet_needs_one_record_per_player_slot)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            EXPECT_EQ(world.sim.get_units().validate_loaded_units(), "");
            const u64 slots = planet->get_planet_data()->get_player_data_array().size();
            planet->get_planet_data()->reset_player_data(slots + 1);
            EXPECT_EQ(world.sim.get_units().validate_loaded_units(),
                      fmt::format("planet_data.player_data_array of unit {} holds {} records for {} player slots",
                                  planet->get_id(), slots + 1, slots));
        }

        TEST(planet_data_test, a_small_planets_checksum_is_worked_by_hand_and_blind_to_elevators)
        {
            planet_data data(2);
            data.tracks[5].current_level = planet_track_level{3};
            const u32 z = fletcher32_of(0.f);
            const u32 zu = fletcher32_of(u64{0});
            // A zero term counts as 1 in every weighted list.
            const auto term = [](u32 value) { return value != 0 ? value : 1u; };
            // Six tables of 44 zero pairs (F(0) at weight 1, F(0) at weight 2) at positions 1 to 44.
            u32 expected = 6u * 990u * term(3u * term(z));
            // No ownership change (all ones), level 0, the price offset's eight bytes.
            expected += 0xffffffffu + 0u + zu;
            // Tracks at level 0 count 1 at positions 1 to 5; surveying's 3 at position 6.
            expected += 15u + 18u;
            // No spawn tick, two zero slot counts at positions 1 and 2, four zero building counts.
            expected += 0xffffffffu + 3u + 4u * zu;
            // Two player records: two zero levels, two track lists (21 each), two slot lists (3 each), two item
            // counts, four points and no owner (0xffff), at positions 1 and 2.
            const u32 record = 0u + 42u + 6u + 2u * zu + 4u * z + 0xffffu;
            expected += term(record) * 3u;
            // The points, two empty asset records (credits, metal, crystal at weights 1 to 3), no bombing,
            // flags off, the two spins; no artifact.
            expected += 2u * z + 2u * (6u * term(z)) + 0xffffffffu + 2u * z;
            EXPECT_EQ(make_checksum(data), expected);

            data.elevators.next_elevator_id = 9;
            data.elevators.last_known_owner_player = player_index(1);
            EXPECT_EQ(make_checksum(data), expected);
            data.hidden_artifact.set_id(resource_id("ab"));
            EXPECT_EQ(make_checksum(data), expected + 97u + 2u * 98u);
        }

        TEST(planet_data_test, a_plate_spin_takes_one_wrap_into_a_whole_turn)
        {
            const f32 turn = 6.2831855f;
            struct spin_case
            {
                f32 spin;
                f32 expected;
            };
            const spin_case cases[] = {
                {turn, turn}, {-0.5f, turn - 0.5f}, {3.f * turn, turn}, {0.f, 0.f}, {1.f, 1.f}, {turn + 1.f, 1.f},
            };
            for (const spin_case& each : cases)
            {
                EXPECT_EQ(normalize_plate_spin(each.spin), each.expected) << each.spin;
            }
            EXPECT_EQ(get_plate_spin_of_position({5.0, 1.0, 5.0}, {5.0, 1.0, 5.0}).spin, 0.f);
            const plate_spin_of_position ahead = get_plate_spin_of_position({}, {0.0, 0.0, -2.0});
            EXPECT_EQ(ahead.distance, 2.f);
            EXPECT_FLOAT_EQ(ahead.spin, turn / 4.f);
        }

        TEST(planet_data_test, a_player_index_past_the_records_finds_nothing)
        {
            planet_data data(3);
            EXPECT_NE(data.get_player_data(player_index(2)), nullptr);
            EXPECT_EQ(data.get_player_data(player_index(3)), nullptr);
            EXPECT_EQ(data.get_player_data_for_write(player_index(3)), nullptr);
            EXPECT_EQ(data.get_player_data(player_index{}), nullptr);
        }

        TEST(planet_data_test, an_owner_change_restarts_development_and_kills_what_does_not_pass_over)
        {
            test_world world;
            velk::player* const first = world.add_player(0);
            velk::player* const second = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            change_unit_owner_player(world.sim, *planet, first, false, false, false);

            create_unit_params finished_params = world.make_params("test_structure_factory", {600.0, 0.0, 0.0});
            finished_params.owner_player = first;
            finished_params.current_gravity_well = well;
            finished_params.is_built_as_structure = true;
            finished_params.build_params.emplace().build_percentage = 1.f;
            unit* const finished = world.stage_unit(finished_params);
            create_unit_params unbuilt_params = world.make_params("test_structure_factory", {-600.0, 0.0, 0.0});
            unbuilt_params.owner_player = first;
            unbuilt_params.current_gravity_well = well;
            unbuilt_params.is_built_as_structure = true;
            unbuilt_params.build_params.emplace().build_percentage = 0.5f;
            unit* const unbuilt = world.stage_unit(unbuilt_params);
            world.commit();
            data.add_structure(world.sim, *finished, nullptr);
            data.add_structure(world.sim, *unbuilt, nullptr);

            data.current_level = planet_level{3};
            data.development_track_upgrade_price_offset = 2;
            for (planet_track_data& track : data.tracks)
            {
                track.current_level = planet_track_level{2};
            }
            data.track_upgrades.push_back({planet_track_type::defense, {100.f, 0.f, 0.f}, 10.f, 0.5f});
            data.track_upgrades.push_back({planet_track_type::surveying, {}, 10.f, 0.f});
            EXPECT_EQ(data.get_future_level(), planet_level{4});
            EXPECT_EQ(data.get_future_track_level(planet_track_type::surveying), planet_track_level{3});
            data.destination_structure_plate_spin = 2.f;
            planet->get_health().scuttle_timer = simulation_tick(1);

            ASSERT_NE(unbuilt->get_build_data(), nullptr);
            EXPECT_EQ(unbuilt->get_build_data()->get_build_percentage(), 0.5f);
            change_unit_owner_player(world.sim, *planet, second, false, false, false);
            EXPECT_EQ(data.current_level, planet_level{0});
            EXPECT_EQ(data.development_track_upgrade_price_offset, 0u);
            for (const planet_track_data& track : data.tracks)
            {
                const i32 expected = track.track_type == planet_track_type::surveying ? 2 : 0;
                EXPECT_EQ(track.current_level, planet_track_level{expected}) << to_string(track.track_type);
            }
            EXPECT_TRUE(data.track_upgrades.empty());
            EXPECT_EQ(data.last_player_ownership_change_tick, world.sim.get_current_tick());
            EXPECT_FALSE(planet->get_health().scuttle_timer.has_value());
            EXPECT_EQ(data.current_structure_plate_spin, 2.f);
            EXPECT_TRUE(unbuilt->get_health().is_dead());
            EXPECT_FALSE(finished->get_health().is_dead());
            // Neither owner's definition has elevators.
            EXPECT_FALSE(data.elevators.last_known_owner_player.has_value());
        }

        TEST(planet_data_test, the_elevators_keep_the_last_owner_whose_definition_has_them)
        {
            test_world world;
            velk::player* const builder = world.add_player(0, "test_player_elevators");
            velk::player* const plain = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {300.0, 0.0, 0.0});
            const planet_data& data = *planet->get_planet_data();
            change_unit_owner_player(world.sim, *planet, builder, false, false, false);
            EXPECT_EQ(data.elevators.last_known_owner_player, builder->get_player_index());
            change_unit_owner_player(world.sim, *planet, plain, false, false, false);
            EXPECT_EQ(data.elevators.last_known_owner_player, builder->get_player_index());
        }

        TEST(planet_data_test, snapshots_move_known_planet_counts_between_owners)
        {
            test_world world;
            velk::player* const viewer = world.add_player(0);
            velk::player* const two = world.add_player(2);
            velk::player* const three = world.add_player(3);
            velk::player* const faction = world.add_npc_player(11);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            planet_player_data& record = *data.get_player_data_for_write(viewer->get_player_index());
            const auto count_of = [viewer](velk::player* owner) {
                return viewer->get_other_playable_player_data(owner->get_player_index())
                    .last_detected_owned_planet_count;
            };

            // A first sight of an unowned planet changes no count.
            record.update_last_detected(world.sim, *viewer, *planet);
            EXPECT_EQ(record.last_detected_tick, world.sim.get_current_tick());
            EXPECT_FALSE(record.last_detected_data.owner_player_index.has_value());
            EXPECT_EQ(count_of(two), 0u);

            // The owner change shows the planet again to every player that
            // detects it.
            change_unit_owner_player(world.sim, *planet, two, false, false, false);
            EXPECT_EQ(record.last_detected_data.owner_player_index, two->get_player_index());
            EXPECT_EQ(count_of(two), 1u);
            data.tracks[1].current_level = planet_track_level{2};
            // Until the next sight the snapshot keeps the old picture.
            EXPECT_EQ(record.last_detected_data.current_track_levels[1], planet_track_level{0});
            record.update_last_detected(world.sim, *viewer, *planet);
            EXPECT_EQ(record.last_detected_data.current_track_levels[1], planet_track_level{2});
            // Seeing it again with the same owner counts nothing more.
            record.update_last_detected(world.sim, *viewer, *planet);
            EXPECT_EQ(count_of(two), 1u);

            change_unit_owner_player(world.sim, *planet, three, false, false, false);
            record.update_last_detected(world.sim, *viewer, *planet);
            EXPECT_EQ(count_of(two), 0u);
            EXPECT_EQ(count_of(three), 1u);

            // A faction's planet is counted for nobody.
            change_unit_owner_player(world.sim, *planet, faction, false, false, false);
            record.update_last_detected(world.sim, *viewer, *planet);
            EXPECT_EQ(count_of(three), 0u);
            EXPECT_EQ(record.last_detected_data.owner_player_index, faction->get_player_index());
        }

        TEST(planet_data_test, the_owners_tracks_give_max_levels_and_modified_maxima)
        {
            test_world world;
            velk::player* const owner = world.add_player(0, "test_player_planets");
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            const planet_uniforms& uniforms = test_world_data::get().uniforms().planet;
            // Without an owner nothing is defined.
            EXPECT_EQ(data.get_max_track_level(planet_track_type::research, uniforms), planet_track_level{0});
            EXPECT_EQ(data.compute_max_health_points(false), 0.f);

            change_unit_owner_player(world.sim, *planet, owner, false, false, false);
            EXPECT_EQ(data.get_max_track_level(planet_track_type::research, uniforms), planet_track_level{4});
            EXPECT_EQ(data.get_max_track_level(planet_track_type::defense, uniforms), planet_track_level{1});
            // Surveying counts the planet type's surveying levels.
            EXPECT_EQ(data.get_max_track_level(planet_track_type::surveying, uniforms), planet_track_level{3});
            EXPECT_EQ(data.get_modifier_value_sources(planet_modifier_type::civilian_research_rate, false).base.scalar,
                      0.5f);

            // The modifier rule: -1 halves, +0.5 gives one and a half; health counts every track's level.
            struct rule_case
            {
                modifier_values buff;
                bool is_future;
                f32 expected;
            };
            data.track_upgrades.push_back({planet_track_type::defense, {}, 1.f, 0.f});
            const rule_case cases[] = {
                {{0.f, 0.f}, false, 100.f},  {{0.f, -1.f}, false, 50.f}, {{0.f, 0.5f}, false, 150.f},
                {{10.f, 1.f}, false, 220.f}, {{0.f, 0.f}, true, 50.f},   {{-500.f, 0.f}, false, 0.f},
            };
            const std::size_t health = static_cast<std::size_t>(planet_modifier_type::max_health_points);
            for (const rule_case& each : cases)
            {
                data.buff_modifier_values[health] = each.buff;
                EXPECT_EQ(data.compute_max_health_points(each.is_future), each.expected)
                    << each.buff.additive << " " << each.buff.scalar << " " << each.is_future;
            }

            // Health and shields are lowered to their maxima, never raised.
            data.buff_modifier_values[health] = {};
            data.current_health_points = 120.f;
            data.current_shield_points = 10.f;
            data.apply_modifier_value_changes();
            EXPECT_EQ(data.current_health_points, 100.f);
            EXPECT_EQ(data.current_shield_points, 10.f);
            data.current_health_points = 30.f;
            data.current_shield_points = 90.f;
            data.apply_modifier_value_changes();
            EXPECT_EQ(data.current_health_points, 30.f);
            EXPECT_EQ(data.current_shield_points, 40.f);
        }
    } // namespace
} // namespace velk
