#include "game/simulations/commands/command.h"

#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/research_commands.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/commands/command_round_trips.h"
#include "tests/game/simulations/commands/field_filling_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::field_filling_reader;
        using velk::testing::handler_recorder;

        struct command_case
        {
            command_id id;
            std::string_view name;
            // The kind's own keys after "latency_data", in order.
            std::vector<std::string_view> keys;
        };

        // Every command kind: its name and the keys its fields are written
        // under (the debug action's are those of give_exotics, the action a
        // filled command holds).
        const std::vector<command_case>& get_command_cases()
        {
            static const std::vector<command_case> cases = {
                {command_id::debug_action, "debug_action", {"action", "player_index"}},
                {command_id::move,
                 "move",
                 {"mover_ids", "target_id", "target_offset", "do_threat_avoidance_pathing", "is_queued",
                  "spacing_scalar"}},
                {command_id::rotate, "rotate", {"unit_ids", "forward", "is_queued"}},
                {command_id::attack, "attack", {"attacker_ids", "target_ids", "focus_fire", "is_queued"}},
                {command_id::retreat, "retreat", {"unit_ids", "is_queued"}},
                {command_id::stop_units, "stop_units", {"unit_ids"}},
                {command_id::change_unit_ai_auto_order_mode,
                 "change_unit_ai_auto_order_mode",
                 {"source_unit_id", "unit_ids", "is_forward"}},
                {command_id::use_ability,
                 "use_ability",
                 {"user_ids", "ability_index", "target_id", "target_offset", "is_queued"}},
                {command_id::increase_ability_level, "increase_ability_level", {"ability_owner_id", "ability_index"}},
                {command_id::toggle_is_ability_auto_cast_enabled,
                 "toggle_is_ability_auto_cast_enabled",
                 {"unit_ids", "ability_index"}},
                {command_id::toggle_is_jump_with_formation_enabled,
                 "toggle_is_jump_with_formation_enabled",
                 {"unit_ids"}},
                {command_id::build_structure,
                 "build_structure",
                 {"structure_definition", "planet_id", "position", "use_anchor_structure", "count", "will_use_market"}},
                {command_id::stop_build_structure, "stop_build_structure", {"structure_definition", "planet_id"}},
                {command_id::move_build_structure, "move_build_structure", {"structure_id", "to_index"}},
                {command_id::remove_structure, "remove_structure", {"structure_definition", "planet_id"}},
                {command_id::upgrade_planet_track,
                 "upgrade_planet_track",
                 {"planet_id", "track_type", "will_use_market"}},
                {command_id::stop_upgrade_planet_track, "stop_upgrade_planet_track", {"planet_id", "track_type"}},
                {command_id::move_upgrade_planet_track,
                 "move_upgrade_planet_track",
                 {"planet_id", "from_upgrade_index", "to_upgrade_index"}},
                {command_id::rename_unit, "rename_unit", {"unit_id", "name"}},
                {command_id::dock, "dock", {"unit_ids"}},
                {command_id::launch, "launch", {"unit_ids"}},
                {command_id::build_unit,
                 "build_unit",
                 {"factory_ids", "fleet_id", "unit_definition_index", "offset", "count", "will_use_market"}},
                {command_id::stop_build_unit,
                 "stop_build_unit",
                 {"factory_ids", "fleet_id", "unit_definition_index", "count"}},
                {command_id::move_build_unit,
                 "move_build_unit",
                 {"factory_id", "to_move_deliverable_id", "to_move_count", "move_before_deliverable_id"}},
                {command_id::build_exotic, "build_exotic", {"exotic_index", "count", "will_use_market"}},
                {command_id::stop_build_exotic, "stop_build_exotic", {"deliverable_id", "exotic_index", "count"}},
                {command_id::move_build_exotic, "move_build_exotic", {"deliverable_id", "to_index"}},
                {command_id::start_acquire_research_tier,
                 "start_acquire_research_tier",
                 {"domain", "tier", "will_use_market"}},
                {command_id::stop_acquire_research_tier, "stop_acquire_research_tier", {"domain", "tier"}},
                {command_id::start_research, "start_research", {"research_subject_id", "will_use_market"}},
                {command_id::stop_research, "stop_research", {"research_subject_id"}},
                {command_id::move_research, "move_research", {"research_subject_id", "new_index"}},
                {command_id::set_player_human_state,
                 "set_player_human_state",
                 {"human_state", "name", "enable_ai_difficulty"}},
                {command_id::set_rally_point, "set_rally_point", {"unit_ids", "destination"}},
                {command_id::set_planet_structure_plate_spin,
                 "set_planet_structure_plate_spin",
                 {"planet_id", "destination_spin"}},
                {command_id::stop_planet_structure_plate_spin, "stop_planet_structure_plate_spin", {"planet_id"}},
                {command_id::change_npc_auction_influence_points_bid,
                 "change_npc_auction_influence_points_bid",
                 {"npc_player_index", "delta"}},
                {command_id::use_item_ability,
                 "use_item_ability",
                 {"item_id", "target_id", "target_offset", "is_queued"}},
                {command_id::purchase_unit_item,
                 "purchase_unit_item",
                 {"purchasing_unit_id", "item_definition_index", "item_index", "will_use_market"}},
                {command_id::move_unit_item, "move_unit_item", {"item_id", "destination_index"}},
                {command_id::remove_unit_item, "remove_unit_item", {"item_id"}},
                {command_id::toggle_is_item_ability_auto_cast_enabled,
                 "toggle_is_item_ability_auto_cast_enabled",
                 {"item_id"}},
                {command_id::change_carrier_strikecraft_count,
                 "change_carrier_strikecraft_count",
                 {"carrier_ids", "slot_index", "delta"}},
                {command_id::toggle_scuttle_units, "toggle_scuttle_units", {"unit_ids", "stop_scuttle"}},
                {command_id::establish_home_planet, "establish_home_planet", {"planet_id"}},
                {command_id::break_alliance, "break_alliance", {"other_player_index"}},
                {command_id::toggle_break_npc_alliance, "toggle_break_npc_alliance", {"npc_player_index"}},
                {command_id::update_alliance_offer, "update_alliance_offer", {"offer"}},
                {command_id::finalize_alliance_offer, "finalize_alliance_offer", {"offer", "accept_offer"}},
                {command_id::sync_error_detected, "sync_error_detected", {"sync_error"}},
                {command_id::buy_npc_market_asset, "buy_npc_market_asset", {"asset_type", "asset_amount"}},
                {command_id::sell_npc_market_asset, "sell_npc_market_asset", {"asset_type", "asset_amount"}},
                {command_id::sell_npc_market_exotic, "sell_npc_market_exotic", {"exotic_type_index"}},
                {command_id::change_player_bookmark, "change_player_bookmark", {"change"}},
                {command_id::change_player_control_group, "change_player_control_group", {"group_index", "unit_ids"}},
                {command_id::change_trade_export_points, "change_trade_export_points", {"asset_type", "delta"}},
                {command_id::toggle_is_player_automation_feature_enabled,
                 "toggle_is_player_automation_feature_enabled",
                 {"feature"}},
                {command_id::set_unit_factory_deliverable_destination,
                 "set_unit_factory_deliverable_destination",
                 {"factory_id", "deliverable_id", "factory_ids", "deliverable_definition_index", "destination"}},
                {command_id::change_planet_garrison_behavior,
                 "change_planet_garrison_behavior",
                 {"planet_ids", "forward"}},
                {command_id::create_fleet, "create_fleet", {"unit_ids"}},
                {command_id::delete_fleet, "delete_fleet", {"fleet_id"}},
                {command_id::join_fleet, "join_fleet", {"fleet_id", "unit_ids"}},
                {command_id::leave_fleet, "leave_fleet", {"unit_ids"}},
                {command_id::increase_player_phase_resonance_track_level,
                 "increase_player_phase_resonance_track_level",
                 {"track_type"}},
                {command_id::use_npc_reputation_reward,
                 "use_npc_reputation_reward",
                 {"npc_player_index", "reward_index", "target_id", "target_offset"}},
                {command_id::reveal_npc, "reveal_npc", {"npc_player_index"}},
                {command_id::increase_npc_reputation_level, "increase_npc_reputation_level", {"npc_player_index"}},
                {command_id::use_player_unity_ability,
                 "use_player_unity_ability",
                 {"ability_id", "target_id", "target_offset"}},
                {command_id::increase_player_unity_ability_level,
                 "increase_player_unity_ability_level",
                 {"ability_index"}},
                {command_id::toggle_do_threat_avoidance_pathing, "toggle_do_threat_avoidance_pathing", {"fleet_id"}},
                {command_id::surrender, "surrender", {}},
                {command_id::set_player_ai_directive,
                 "set_player_ai_directive",
                 {"ai_player_index", "directive_type", "gravity_well_id"}},
                {command_id::remove_player_ai_directive, "remove_player_ai_directive", {"ai_player_index"}},
            };
            return cases;
        }

        std::vector<std::string> expected_command_keys(const std::vector<std::string_view>& own_keys)
        {
            std::vector<std::string> keys = {"latency_data"};
            keys.insert(keys.end(), own_keys.begin(), own_keys.end());
            return keys;
        }

        // A command of the id with every field read from the filling reader.
        command_ptr make_filled_command(command_id id, const std::map<std::string, i32, std::less<>>& overrides = {})
        {
            command_ptr filled = make_command(id);
            field_filling_reader filler;
            filler.i32_overrides = overrides;
            serializer s(filler);
            filled->serialize(s);
            EXPECT_TRUE(filler.errors.empty()) << filled->to_string() << ": " << filler.errors.front();
            return filled;
        }

        // The command read back from JSON text, from the binary stream and
        // from a bit buffer carries the same fields and checksum.
        void expect_command_round_trips(command& original)
        {
            using namespace velk::testing;
            const std::string text = write_command_json(original);
            for (const round_trip_format format : all_round_trip_formats)
            {
                const command_ptr read = round_trip_command(original, format);
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(write_command_json(*read), text) << original.to_string() << " in " << to_string(format);
                EXPECT_EQ(read->get_checksum(), original.get_checksum()) << original.to_string();
                EXPECT_EQ(read->get_latency_data(), original.get_latency_data());
            }
        }

        TEST(command_test, every_id_makes_its_empty_command_under_its_name)
        {
            ASSERT_EQ(get_command_cases().size(), 73u);
            u32 expected_id = 0;
            for (const command_case& each : get_command_cases())
            {
                ASSERT_EQ(static_cast<u32>(each.id), expected_id++);
                EXPECT_EQ(to_string(each.id), each.name);
                const command_ptr made = make_command(each.id);
                ASSERT_NE(made, nullptr) << each.name;
                EXPECT_EQ(made->get_command_id(), each.id);
                EXPECT_EQ(made->to_string(), each.name);
                EXPECT_EQ(made->get_latency_data(), command_latency_data{});
                EXPECT_FALSE(made->get_serialized_size().has_value());
                // Ids without a value are written as they are, so an empty
                // command is written without an assertion and reads back.
                expect_command_round_trips(*made);
            }
        }

        TEST(command_test, ids_past_the_last_name_nothing_and_make_nothing)
        {
            handler_recorder recorder;
            EXPECT_EQ(to_string(command_id::count), "???");
            EXPECT_EQ(make_command(command_id::count), nullptr);
            EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
            recorder.clear();
            EXPECT_EQ(to_string(static_cast<command_id>(74)), "");
            EXPECT_EQ(make_command(static_cast<command_id>(74)), nullptr);
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        TEST(command_test, empty_commands_hold_the_defaults_of_their_kinds)
        {
            const command_ptr toggle = make_command(command_id::toggle_do_threat_avoidance_pathing);
            const auto& pathing = dynamic_cast<const toggle_do_threat_avoidance_pathing_command&>(*toggle);
            EXPECT_FALSE(pathing.fleet_id.has_value());
            EXPECT_EQ(pathing.get_latency_data().client_send_time, 0.f);
            EXPECT_FALSE(pathing.get_latency_data().client_send_tick.has_value());

            const command_ptr debug = make_command(command_id::debug_action);
            const auto& action = dynamic_cast<const debug_action_command&>(*debug);
            EXPECT_EQ(action.action, debug_action::give_assets);
            EXPECT_EQ(action.player_option, player_option::instant_build);
            EXPECT_EQ(action.alliance_type, player_alliance_type::cease_fire);
            EXPECT_FALSE(action.new_stage_index.has_value());
            EXPECT_EQ(action.simulation_options, simulation_options{});
            EXPECT_EQ(action.offer, player_alliance_offer{});
            EXPECT_EQ(velk::testing::write_command_json(*debug),
                      "{\n    \"latency_data\": {\n        \"client_send_time\": 0.0\n    },\n    \"action\": 0,\n"
                      "    \"asset_values\": {}\n}");

            const command_ptr use = make_command(command_id::use_ability);
            const auto& ability = dynamic_cast<const use_ability_command&>(*use);
            EXPECT_EQ(ability.ability_index.raw_value(), 255);
            EXPECT_FALSE(ability.target_offset.has_value());
        }

        TEST(command_test, every_field_off_its_default_round_trips_in_every_format)
        {
            for (const command_case& each : get_command_cases())
            {
                const command_ptr filled = make_filled_command(each.id);
                EXPECT_EQ(velk::testing::get_top_level_keys(velk::testing::write_command_json(*filled)),
                          expected_command_keys(each.keys))
                    << each.name;
                expect_command_round_trips(*filled);
            }
        }

        TEST(command_test, each_debug_action_writes_and_checksums_only_its_own_fields)
        {
            struct debug_case
            {
                debug_action action;
                std::vector<std::string_view> keys;
            };
            const debug_case cases[] = {
                {debug_action::give_assets, {"player_index", "asset_values"}},
                {debug_action::give_exotics, {"player_index"}},
                {debug_action::give_npc_reputation, {"player_index", "npc_reputation_points"}},
                {debug_action::create_unit,
                 {"unit_definition", "gravity_well_id", "position", "player_index", "count", "fully_upgraded"}},
                {debug_action::create_fleet, {"gravity_well_id", "position", "player_index"}},
                {debug_action::change_unit_ownership, {"unit_id", "player_index"}},
                {debug_action::change_unit_stage, {"unit_id", "new_stage_index"}},
                {debug_action::add_or_remove_phase_lanes, {"unit_ids"}},
                {debug_action::reveal_gravity_wells, {"player_index"}},
                {debug_action::toggle_player_option, {"player_index", "player_option"}},
                {debug_action::toggle_player_ai, {"player_index"}},
                {debug_action::teleport_units, {"gravity_well_id", "position", "unit_ids"}},
                {debug_action::level_up_units, {"unit_ids"}},
                {debug_action::toggle_enable_unit_ai, {"unit_ids"}},
                {debug_action::kill_units, {"unit_ids"}},
                {debug_action::damage_units, {"unit_ids"}},
                {debug_action::add_health, {"unit_ids"}},
                {debug_action::add_shields, {"unit_ids"}},
                {debug_action::change_player_victory, {"player_index"}},
                {debug_action::set_simulation_options, {"simulation_options"}},
                {debug_action::start_any_npc_auction, {}},
                {debug_action::start_npc_auction, {"player_index", "auction_index"}},
                {debug_action::toggle_alliance, {"player_index", "other_player_index", "alliance_type"}},
                {debug_action::give_unit_item, {"player_index", "unit_id", "unit_item_definition"}},
                {debug_action::receive_alliance_offer, {"player_index", "offer"}},
                {debug_action::release_unit, {"unit_id"}},
                {debug_action::start_next_npc_events, {}},
                {debug_action::set_bonus_max_supply, {"player_index", "bonus_max_supply"}},
            };
            ASSERT_EQ(std::size(cases), static_cast<std::size_t>(debug_action::count));

            // Fills the command's fields of the action.
            const auto fill_action = [](debug_action_command& filled, i32 action) {
                field_filling_reader filler;
                filler.i32_overrides = {{"action", action}, {"player_option", 2}};
                serializer s(filler);
                filled.serialize(s);
            };

            for (const debug_case& each : cases)
            {
                const i32 action = static_cast<i32>(each.action);
                // The option 2, since a filled 1 would be its default.
                const command_ptr filled =
                    make_filled_command(command_id::debug_action, {{"action", action}, {"player_option", 2}});
                std::vector<std::string_view> keys = {"action"};
                keys.insert(keys.end(), each.keys.begin(), each.keys.end());
                const std::string text = velk::testing::write_command_json(*filled);
                EXPECT_EQ(velk::testing::get_top_level_keys(text), expected_command_keys(keys)) << "action " << action;
                expect_command_round_trips(*filled);

                // The other actions' fields are neither written nor checksummed.
                debug_action_command every_field_set;
                for (i32 other = 0; other < static_cast<i32>(debug_action::count); ++other)
                {
                    fill_action(every_field_set, other);
                }
                fill_action(every_field_set, action);
                EXPECT_EQ(velk::testing::write_command_json(every_field_set), text) << "action " << action;
                EXPECT_EQ(every_field_set.get_checksum(), filled->get_checksum()) << "action " << action;
            }
        }

        TEST(command_test, checksums_follow_the_rule_for_each_kind_of_field)
        {
            stop_units_command stop;
            stop.unit_ids = {entity_id(0), entity_id(5)};
            EXPECT_EQ(stop.get_checksum(), 1u * 1 + 2u * 5);

            // The name takes no part.
            rename_unit_command rename;
            rename.unit_id = entity_id(9);
            rename.name = u"Aster";
            EXPECT_EQ(rename.get_checksum(), 9u);
            rename.name = u"Vega";
            EXPECT_EQ(rename.get_checksum(), 9u);

            // Neither does the new index of a research move.
            move_research_command first;
            first.research_subject_id = entity_id(12);
            first.new_index = 0;
            move_research_command second;
            second.research_subject_id = entity_id(12);
            second.new_index = 3;
            EXPECT_EQ(first.get_checksum(), 12u);
            EXPECT_EQ(second.get_checksum(), 12u);

            // A definition id adds its characters as signed bytes weighted by
            // position, whatever char's signedness: 'a' (97) x 1 + 0xff (-1) x 2
            // + '\0' (counting as 1) x 3, plus the planet id 3.
            stop_build_structure_command stop_build;
            stop_build.structure_definition.set_id(resource_id(std::string("a\xff\0", 3)));
            stop_build.planet_id = entity_id(3);
            EXPECT_EQ(stop_build.get_checksum(), 97u - 2u + 3u + 3u);

            // An absent id adds all ones; sums wrap.
            remove_structure_command remove;
            remove.structure_definition.set_id(resource_id("b"));
            EXPECT_EQ(remove.get_checksum(), 98u + 0xffffffffu);

            move_command move;
            move.mover_ids = {entity_id(2), entity_id(0)};
            move.target_id = entity_id(7);
            move.target_offset = galaxy_offset{galaxy_offset_space::unit, {1.f, 2.f, 3.f}};
            move.do_threat_avoidance_pathing = true;
            move.spacing_scalar = 1.5f;
            const float3 vector{1.f, 2.f, 3.f};
            EXPECT_EQ(move.get_checksum(),
                      (1u * 2 + 2u * 1) + 7u + (1u + fletcher32_of(vector)) + 1u + 0u + fletcher32_of(1.5f));
            move.target_offset.reset();
            EXPECT_EQ(move.get_checksum(), (1u * 2 + 2u * 1) + 7u + 1u + fletcher32_of(1.5f));

            // A surrender has nothing to add; an empty debug action adds its action.
            EXPECT_EQ(make_command(command_id::surrender)->get_checksum(), 0u);
            debug_action_command reveal;
            reveal.action = debug_action::reveal_gravity_wells;
            reveal.player_index = player_index(3);
            EXPECT_EQ(reveal.get_checksum(), 8u);
            reveal.action = debug_action::toggle_player_ai;
            EXPECT_EQ(reveal.get_checksum(), 10u + 3u);

            // The server's human state change counts the difficulty only when given.
            set_player_human_state_command human;
            human.human_state = player_human_state::not_connected;
            EXPECT_EQ(human.get_checksum(), 2u);
            human.enable_ai_difficulty = player_ai_difficulty::nightmare;
            EXPECT_EQ(human.get_checksum(), 2u + 4u);
        }

        TEST(command_test, non_finite_numbers_and_out_of_range_values_are_reader_errors)
        {
            struct bad_case
            {
                command_id id;
                std::function<void(command&)> spoil;
                std::string error;
            };
            const f32 nan = std::numeric_limits<f32>::quiet_NaN();
            const f32 inf = std::numeric_limits<f32>::infinity();
            const bad_case cases[] = {
                {command_id::move, [&](command& c) { dynamic_cast<move_command&>(c).spacing_scalar = nan; },
                 "non-finite value. key=spacing_scalar"},
                {command_id::move,
                 [&](command& c) {
                     dynamic_cast<move_command&>(c).target_offset =
                         galaxy_offset{galaxy_offset_space::global, {0.f, inf, 0.f}};
                 },
                 "non-finite value. key=offset"},
                {command_id::rotate, [&](command& c) { dynamic_cast<rotate_command&>(c).forward.z = -inf; },
                 "non-finite value. key=forward"},
                {command_id::debug_action,
                 [&](command& c) {
                     auto& debug = dynamic_cast<debug_action_command&>(c);
                     debug.action = debug_action::create_unit;
                     debug.position.y = std::numeric_limits<f64>::infinity();
                 },
                 "non-finite value. key=position"},
                {command_id::debug_action,
                 [&](command& c) {
                     auto& debug = dynamic_cast<debug_action_command&>(c);
                     debug.action = debug_action::set_simulation_options;
                     debug.simulation_options.float_options[2] = nan;
                 },
                 "non-finite value. key=simulation_options"},
                {command_id::debug_action,
                 [&](command& c) { dynamic_cast<debug_action_command&>(c).asset_values.metal = inf; },
                 "non-finite value. key=metal"},
                {command_id::update_alliance_offer,
                 [&](command& c) {
                     dynamic_cast<update_alliance_offer_command&>(c).offer.alliance_lock_duration_in_minutes = nan;
                 },
                 "non-finite value. key=alliance_lock_duration_in_minutes"},
                {command_id::start_acquire_research_tier,
                 [&](command& c) {
                     dynamic_cast<start_acquire_research_tier_command&>(c).domain = static_cast<research_domain>(2);
                 },
                 "enum out of range. key=domain value=2"},
                {command_id::set_planet_structure_plate_spin,
                 [&](command& c) { dynamic_cast<set_planet_structure_plate_spin_command&>(c).destination_spin = nan; },
                 "non-finite value. key=destination_spin"},
            };
            for (const bad_case& each : cases)
            {
                const command_ptr spoiled = make_command(each.id);
                each.spoil(*spoiled);
                const u64 size = measure_command_serialized_size(*spoiled);
                std::vector<u8> data(size);
                bitbuffer_writer writer(data, nullptr);
                serializer writing(writer);
                spoiled->serialize(writing);

                handler_recorder recorder(error_handler_result::skip, true);
                const command_ptr read = make_command(each.id);
                bitbuffer_reader reader(data);
                serializer s(reader);
                read->serialize(s);
                EXPECT_EQ(reader.get_first_error(), each.error) << each.error;
            }
        }
    } // namespace
} // namespace velk
