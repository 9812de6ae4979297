#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/notifications/ship_notifications_state.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/unit_name_data.h"
#include "tests/game/simulations/checksums/string_stream.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velk::testing
{
    namespace
    {
        // The unit's keys, in the order they are stored.
        const std::vector<std::string> unit_state_keys = {"gravity_well_data",
                                                          "gravity_well_fixture_data",
                                                          "phase_lane_data",
                                                          "rally_point_data",
                                                          "structure_data",
                                                          "planet_data",
                                                          "asteroid_data",
                                                          "levels",
                                                          "name_data",
                                                          "antimatter",
                                                          "unit_factory",
                                                          "exotic_factory",
                                                          "torpedo_data",
                                                          "carrier_data",
                                                          "strikecraft_data",
                                                          "trade_port_data",
                                                          "trade_ship_data",
                                                          "items",
                                                          "build_data",
                                                          "loot_data",
                                                          "debris_data",
                                                          "fleet_data",
                                                          "phase_resonance_data",
                                                          "special_operation_unit_data",
                                                          "current_gravity_well",
                                                          "destination_gravity_well",
                                                          "current_phase_lane",
                                                          "owner_player",
                                                          "original_owner_player",
                                                          "owner_planet",
                                                          "owner_fleet",
                                                          "player_mission_roster_member",
                                                          "physics_data_handle",
                                                          "without_physics_data",
                                                          "orders",
                                                          "move",
                                                          "spatial_data",
                                                          "ai",
                                                          "modifiers",
                                                          "buffs",
                                                          "permissions",
                                                          "mutations",
                                                          "abilities",
                                                          "weapons",
                                                          "formation_member",
                                                          "health",
                                                          "pending_data_dependencies",
                                                          "stages",
                                                          "statistics",
                                                          "random_skin_offset",
                                                          "rendering_data",
                                                          "ship_notifications_state"};

        // The keys of the root object of a JSON text, in order.
        std::vector<std::string> get_top_level_keys(const std::string& text)
        {
            std::vector<std::string> keys;
            int depth = 0;
            for (std::size_t i = 0; i < text.size(); ++i)
            {
                const char c = text[i];
                if (c == '"')
                {
                    const std::size_t end = text.find('"', i + 1);
                    const std::size_t colon = text.find_first_not_of(' ', end + 1);
                    if (depth == 1 && colon != std::string::npos && text[colon] == ':')
                    {
                        keys.push_back(text.substr(i + 1, end - i - 1));
                    }
                    i = end;
                }
                else if (c == '{' || c == '[')
                {
                    ++depth;
                }
                else if (c == '}' || c == ']')
                {
                    --depth;
                }
            }
            return keys;
        }

        std::string write_unit_json(test_world& world, unit& written, bool leave_out_presentation = false)
        {
            json_string_writer writer;
            serializer& s = writer.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false,
                                                leave_out_presentation);
            s.set_params(&params);
            written.serialize(s);
            simulation_serializer_params::remove(s);
            return writer.get_string();
        }

        // Reads the text into the unit; the fix-ups are left to the caller.
        std::vector<std::string> read_unit_json(test_world& world, unit& read, const std::string& text,
                                                entity_ptr_serialization_fixup_table*& fixups,
                                                simulation_serializer_params& params)
        {
            const bool report_unused_keys = false;
            json_string_reader reader(text, report_unused_keys);
            serializer& s = reader.get_serializer();
            s.set_params(&params);
            read.serialize(s);
            simulation_serializer_params::remove(s);
            fixups = params.entity_ptr_serialization_fixup_table.get();
            (void)world;
            std::vector<std::string> errors;
            for (u64 i = 0; i < reader.get_reader().get_error_count(); ++i)
            {
                errors.push_back("error");
            }
            return errors;
        }

        std::string make_trace(const unit& traced, u32& checksum)
        {
            string_stream text;
            checksum_trace trace(&text);
            traced.make_checksum(checksum, &trace);
            return text.text;
        }
    } // namespace

    TEST(unit_serialization_test, writes_its_keys_in_order_with_owned_parts_only_when_present)
    {
        test_world world;
        velk::player* const owner = world.add_player(0);
        unit* const star = world.place_gravity_well({});
        unit* const planet = world.place_planet(star, {10.0, 0.0, 0.0});
        unit* const ship = world.create_unit("test_ship", star, owner);
        unit* const fleet = world.create_unit("test_fleet", star, owner);
        unit* const torpedo = world.create_unit("test_torpedo", star, owner);
        for (unit* each : {star, planet, ship, fleet, torpedo})
        {
            const std::vector<std::string> keys = get_top_level_keys(write_unit_json(world, *each));
            std::vector<std::string> expected;
            const auto has = [&keys](const std::string& key) {
                return std::find(keys.begin(), keys.end(), key) != keys.end();
            };
            for (std::size_t i = 0; i < unit_state_keys.size(); ++i)
            {
                const bool is_owned_part = i < 24 || i == 33 || i == 51;
                if (!is_owned_part || has(unit_state_keys[i]))
                {
                    expected.push_back(unit_state_keys[i]);
                }
            }
            EXPECT_EQ(keys, expected) << each->to_string();
        }
        // Which parts are there follows the components.
        const std::vector<std::string> planet_keys = get_top_level_keys(write_unit_json(world, *planet));
        EXPECT_NE(std::find(planet_keys.begin(), planet_keys.end(), "planet_data"), planet_keys.end());
        const std::vector<std::string> ship_keys = get_top_level_keys(write_unit_json(world, *ship));
        EXPECT_EQ(std::find(ship_keys.begin(), ship_keys.end(), "planet_data"), ship_keys.end());
        unit* const carrier = world.create_unit("test_carrier", star, owner);
        const std::vector<std::string> carrier_keys = get_top_level_keys(write_unit_json(world, *carrier));
        EXPECT_EQ(carrier_keys.back(), "ship_notifications_state");
    }

    TEST(unit_serialization_test, an_absent_part_frees_the_record_and_a_present_one_makes_a_fresh_one)
    {
        test_world world;
        unit* const star = world.place_gravity_well({});
        unit* const planet = world.place_planet(star, {10.0, 0.0, 0.0});
        // The overwritten planet sits in no well: a read in place leaves its
        // links for the fix-ups, and a well must never list a unit that is
        // not in it.
        create_unit_params other_params = world.make_params("test_planet", {20.0, 0.0, 0.0});
        other_params.fixture_params.emplace().is_planet = true;
        unit* const other_planet = world.stage_unit(other_params);
        world.commit();
        planet->get_planet_data()->current_health_points = 42.f;
        const std::string planet_text = write_unit_json(world, *planet);
        std::string without_planet = planet_text;
        without_planet.replace(without_planet.find("\"planet_data\""), std::string("\"planet_data\"").size(),
                               "\"no_planet_data\"");

        simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
        entity_ptr_serialization_fixup_table* fixups = nullptr;
        read_unit_json(world, *other_planet, without_planet, fixups, params);
        EXPECT_EQ(other_planet->get_planet_data(), nullptr);

        simulation_serializer_params again(&test_world_data::get().factories(), &world.sim, true);
        read_unit_json(world, *other_planet, planet_text, fixups, again);
        ASSERT_NE(other_planet->get_planet_data(), nullptr);
        EXPECT_EQ(other_planet->get_planet_data()->current_health_points, 42.f);
        // The links read wait for the fix-ups: the current gravity well is
        // none until they are resolved.
        EXPECT_EQ(other_planet->get_current_gravity_well(), nullptr);
    }

    TEST(unit_serialization_test, links_travel_as_ids_and_null_ones_as_the_invalid_id)
    {
        test_world world;
        velk::player* const owner = world.add_player(0);
        unit* const star = world.place_gravity_well({});
        unit* const ship = world.create_unit("test_ship", star, owner);
        unit* const stray = world.create_unit("test_ship");
        const std::string text = write_unit_json(world, *ship);
        EXPECT_NE(text.find(fmt::format("\"current_gravity_well\": {}", star->get_id().value())), std::string::npos)
            << text;
        EXPECT_NE(text.find(fmt::format("\"owner_player\": {}", owner->get_id().value())), std::string::npos);
        EXPECT_NE(text.find("\"owner_fleet\": 4294967295"), std::string::npos);

        const std::string stray_text = write_unit_json(world, *stray);
        EXPECT_NE(stray_text.find("\"owner_player\": 4294967295"), std::string::npos);
    }

    TEST(unit_serialization_test, a_unit_has_either_a_physics_handle_or_a_without_physics_record)
    {
        test_world world;
        unit* const star = world.place_gravity_well({});
        unit* const ship = world.create_unit("test_ship", star);
        const std::string ship_text = write_unit_json(world, *ship);
        EXPECT_NE(ship_text.find("\"index\": 0"), std::string::npos) << ship_text;
        const std::vector<std::string> ship_keys = get_top_level_keys(ship_text);
        EXPECT_EQ(std::find(ship_keys.begin(), ship_keys.end(), "without_physics_data"), ship_keys.end());
        const std::string star_text = write_unit_json(world, *star);
        EXPECT_EQ(star_text.find("\"index\""), std::string::npos);
        EXPECT_NE(star_text.find("\"without_physics_data\""), std::string::npos);
    }

    TEST(unit_serialization_test, the_presentation_flag_leaves_out_and_keeps_the_last_two_keys)
    {
        test_world world;
        // In no well: the read in place leaves the ship's links unresolved.
        unit* const ship = world.create_unit("test_carrier");
        const std::string text = write_unit_json(world, *ship, true);
        const std::vector<std::string> keys = get_top_level_keys(text);
        EXPECT_EQ(keys.back(), "random_skin_offset");

        ship->get_ship_notifications_state()->last_notification_ticks[2] = simulation_tick(77);
        simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true, true);
        entity_ptr_serialization_fixup_table* fixups = nullptr;
        EXPECT_TRUE(read_unit_json(world, *ship, text, fixups, params).empty());
        ASSERT_NE(ship->get_ship_notifications_state(), nullptr);
        EXPECT_EQ(ship->get_ship_notifications_state()->last_notification_ticks[2], simulation_tick(77));
    }

    TEST(unit_serialization_test, a_minimal_unit_traces_the_26_lines_of_its_embedded_parts)
    {
        test_world world;
        // A lane definition made without lane params owns no component.
        unit* const bare = world.create_unit("test_lane");
        ASSERT_EQ(bare->get_phase_lane_data(), nullptr);
        u32 checksum = 0;
        const std::vector<std::string> lines = split_trace_lines(make_trace(*bare, checksum));
        // Without physics the index counts as all bits set, plus the record:
        // identity bases, zero positions and velocity.
        const u32 identity = fletcher32_of(float3x3{});
        const u32 zero_position = 3 * fletcher32_of(0.0);
        const u32 without_physics =
            identity + zero_position + identity + zero_position + zero_position + fletcher32_of(float3{});
        EXPECT_EQ(without_physics, make_checksum(*bare->get_without_physics_data()));
        // AI enabled, mode 2, range 0; 21 permissions all false (each
        // counting its place); mutations version 1; stage 0.
        const u32 ai = 1 + fletcher32_of(0u) + 2;
        const u32 permissions = 21 * 22 / 2;
        // No recovery well; the offset's space and vector are zero.
        const u32 orders = fletcher32_of(float3{});
        // Three unset ticks (raw all ones) and seven zero point values.
        const u32 health = 3 * 0xFFFFFFFFu + 7 * fletcher32_of(0.f);
        const std::vector<std::string> expected = {
            "unit.current_gravity_well:0",
            "unit.destination_gravity_well:0",
            "unit.current_phase_lane:0",
            "unit.owner_player:0",
            "unit.original_owner_player:0",
            "unit.owner_planet:0",
            "unit.owner_fleet:0",
            "unit.player_mission_roster_member:0",
            fmt::format("unit.physics:{}", 0xFFFFFFFFu + without_physics),
            // Every corner, cell and sphere zero.
            "unit.spatial_data:262122",
            "unit.links:0",
            fmt::format("unit.orders:{}", orders),
            // The two unset flight-pattern ticks (1 and 2 times the invalid
            // tick), the empty pause offset and the zero charge angle.
            fmt::format("unit.move:{}", 3u * 0xFFFFFFFFu + fletcher32_of(float3{}) + fletcher32_of(0.f)),
            fmt::format("unit.ai:{}", ai),
            "unit.modifiers:0",
            "unit.buffs:0",
            fmt::format("unit.permissions:{}", permissions),
            "unit.mutations:1",
            "unit.abilities:0",
            "unit.weapons:0",
            fmt::format("unit.formation_member:{}", 0xFFFFFFFFu + fletcher32_of(float3{})),
            fmt::format("unit.health:{}", health),
            "unit.pending_data_dependencies:0",
            "unit.stages:0",
            "unit.statistics:0",
            "unit.random_skin_offset:0",
        };
        EXPECT_EQ(lines, expected);
        u32 sum = 0;
        for (const std::string& line : lines)
        {
            sum += static_cast<u32>(std::stoul(line.substr(line.find(':') + 1)));
        }
        EXPECT_EQ(checksum, sum);
    }

    TEST(unit_serialization_test, torpedo_lines_keep_their_spelling_and_names_do_not_count)
    {
        test_world world;
        unit* const star = world.place_gravity_well({});
        unit* const torpedo = world.create_unit("test_torpedo", star);
        u32 checksum = 0;
        const std::string trace = make_trace(*torpedo, checksum);
        EXPECT_NE(trace.find("unit.torpepdo_data:"), std::string::npos) << trace;

        create_unit_params params = world.make_params("test_ship");
        params.name = "Vigil";
        unit* const named = world.stage_unit(params);
        world.commit();
        u32 before = 0;
        const std::string named_trace = make_trace(*named, before);
        EXPECT_NE(named_trace.find("unit.name_data:0\n"), std::string::npos);
        named->get_name_data()->name = "Warden of the Long Night";
        u32 after = 0;
        EXPECT_EQ(make_trace(*named, after), named_trace);
        EXPECT_EQ(after, before);
    }
} // namespace velk::testing

namespace velk::testing
{
    TEST(unit_serialization_test, torpedo_and_structure_parts_checksum_every_field_they_hold)
    {
        test_world world;
        velk::player* const owner = world.add_player(0);
        unit* const star = world.place_gravity_well({});
        unit* const torpedo = world.create_unit("test_torpedo", star, owner);
        unit* const structure = world.create_unit("test_planet_structure", star, owner);
        ASSERT_NE(torpedo->get_torpedo_data(), nullptr);
        ASSERT_NE(structure->get_structure_data(), nullptr);

        torpedo_data& torpedo_part = *torpedo->get_torpedo_data();
        torpedo_part.set_target(world.sim, star);
        torpedo_part.enable_steering_time_offset = 2.5f;
        torpedo_part.can_retarget = true;

        structure_data& structure_part = *structure->get_structure_data();
        structure_part.plate_position = structure_plate_position{12.f, 0.5f};
        structure_part.player_ai_build_structure_data = player_ai_build_structure_data{3, true};

        const auto line_of = [](const unit& traced, std::string_view name) {
            u32 checksum = 0;
            for (const std::string& line : split_trace_lines(make_trace(traced, checksum)))
            {
                if (line.starts_with(name))
                {
                    return line;
                }
            }
            return std::string();
        };
        EXPECT_EQ(line_of(*torpedo, "unit.torpepdo_data:"),
                  fmt::format("unit.torpepdo_data:{}", star->get_id().raw_value() + fletcher32_of(2.5f) + 1u));
        const u32 pseudo = structure_part.is_pseudo_structure() ? 1u : 0u;
        EXPECT_EQ(line_of(*structure, "unit.structure_data:"),
                  fmt::format("unit.structure_data:{}", pseudo + fletcher32_of(12.f) + fletcher32_of(0.5f) + 3u + 1u));
    }
} // namespace velk::testing
