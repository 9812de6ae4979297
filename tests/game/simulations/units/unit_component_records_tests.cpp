#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_state_text;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::write_state_text;

        TEST(unit_component_records_test, a_special_operation_kind_index_must_name_a_kind_of_the_game)
        {
            test_world world;
            const std::size_t kind_count =
                test_world_data::get().uniforms().special_operation_unit.special_operation_unit_kinds.size();
            ASSERT_GE(kind_count, 2u);

            special_operation_unit_data written(named_integral<u64>(1), nullptr);
            written.is_special_operation_over = true;
            written.idle_start_tick = simulation_tick(40);
            const std::string text = write_state_text(world, written);
            EXPECT_EQ(text, "{\n    \"kind_index\": 1,\n    \"npc_player\": 4294967295,\n    "
                            "\"is_special_operation_over\": true,\n    \"idle_start_tick\": 40\n}");
            special_operation_unit_data read(named_integral<u64>(0), nullptr);
            EXPECT_TRUE(read_state_text(world, text, read).empty());
            EXPECT_EQ(read.get_kind_index().value(), 1u);
            EXPECT_EQ(read.idle_start_tick.value(), 40u);

            // Data from another peer or a saved game cannot name a kind this game lacks.
            special_operation_unit_data outside(named_integral<u64>(0), nullptr);
            EXPECT_EQ(
                read_state_text(
                    world,
                    fmt::format(R"({{"kind_index": {}, "npc_player": 4294967295, "is_special_operation_over": false}})",
                                kind_count),
                    outside),
                std::vector<std::string>{
                    fmt::format("kind_index out of range. kind_index={} kind_count={}", kind_count, kind_count)});
            EXPECT_EQ(outside.get_kind_index().value(), 0u);
        }

        TEST(unit_component_records_test, structure_data_writes_its_optional_records_only_when_present)
        {
            test_world world;
            structure_data written(true);
            written.plate_position = structure_plate_position{12.f, 0.5f};
            const std::string text = write_state_text(world, written);
            EXPECT_EQ(text, "{\n    \"is_pseudo_structure\": true,\n    \"owner_planet\": 4294967295,\n    "
                            "\"attached_asteroid\": 4294967295,\n    \"plate_position\": {\n        \"offset\": "
                            "12.0,\n        \"spin\": 0.50\n    }\n}");

            structure_data read(false);
            read.player_ai_build_structure_data = player_ai_build_structure_data{3, true};
            EXPECT_TRUE(read_state_text(world, text, read).empty());
            EXPECT_TRUE(read.is_pseudo_structure());
            EXPECT_EQ(read.plate_position, written.plate_position);
            EXPECT_FALSE(read.player_ai_build_structure_data.has_value());
        }

        TEST(unit_component_records_test, strikecraft_and_torpedo_data_round_trip_with_their_defaults)
        {
            test_world world;
            strikecraft_data strikecraft(nullptr);
            strikecraft.owner_carrier_definition = &world.get_unit_definition("test_carrier");
            strikecraft.is_docked = true;
            strikecraft.launch_destination_offset = {1.f, 2.f, 3.f};
            const std::string strikecraft_text = write_state_text(world, strikecraft);
            strikecraft_data read_strikecraft(nullptr);
            EXPECT_TRUE(read_state_text(world, strikecraft_text, read_strikecraft).empty());
            EXPECT_EQ(read_strikecraft.owner_carrier_definition, strikecraft.owner_carrier_definition);
            EXPECT_TRUE(read_strikecraft.is_docked);
            EXPECT_FALSE(read_strikecraft.get_slot_index().has_value());
            EXPECT_FALSE(read_strikecraft.detached_from_owner_carrier_tick.has_value());
            EXPECT_EQ(write_state_text(world, read_strikecraft), strikecraft_text);

            torpedo_data torpedo;
            torpedo.enable_steering_time_offset = 0.25f;
            torpedo.can_retarget = true;
            const std::string torpedo_text = write_state_text(world, torpedo);
            EXPECT_EQ(torpedo_text, "{\n    \"enable_steering_time_offset\": 0.250,\n    \"can_retarget\": true\n}");
            torpedo_data read_torpedo;
            EXPECT_TRUE(read_state_text(world, torpedo_text, read_torpedo).empty());
            EXPECT_EQ(read_torpedo.get_target(), nullptr);
            EXPECT_TRUE(read_torpedo.can_retarget);
        }

        TEST(unit_component_records_test, trade_ship_status_and_escort_type_are_checked_when_read)
        {
            test_world world;
            trade_ship_data written(named_integral<u32>(1));
            written.status = trade_ship_status::returning_to_owner_port;
            const std::string text = write_state_text(world, written);
            EXPECT_EQ(text, "{\n    \"escort_type_index\": 1,\n    \"status\": 2\n}");
            trade_ship_data read;
            EXPECT_TRUE(read_state_text(world, text, read).empty());
            EXPECT_EQ(read.get_escort_type_index(), named_integral<u32>(1));
            EXPECT_EQ(read.status, trade_ship_status::returning_to_owner_port);
            EXPECT_EQ(make_checksum(read), make_checksum(written));

            // A status past the last one and an escort type past the port's
            // two escort records are reader errors that leave the defaults.
            for (const char* refused : {"{\"status\": 3}", "{\"escort_type_index\": 2}"})
            {
                SCOPED_TRACE(refused);
                trade_ship_data refused_read;
                EXPECT_EQ(read_state_text(world, refused, refused_read).size(), 1u);
                EXPECT_EQ(refused_read.status, trade_ship_status::idle);
                EXPECT_FALSE(refused_read.is_escort());
            }
        }

        TEST(unit_component_records_test, a_trade_port_keeps_exactly_two_escort_records)
        {
            test_world world;
            trade_port_data written;
            const std::string text = write_state_text(world, written);
            EXPECT_NE(text.find("\"escort_datas\": ["), std::string::npos) << text;
            EXPECT_NE(text.find("\"trade_ship_construction_progress\": {"), std::string::npos) << text;
            trade_port_data read;
            EXPECT_TRUE(read_state_text(world, text, read).empty());
            EXPECT_EQ(write_state_text(world, read), text);

            const std::string entry =
                "{\"escort_ships\": [], \"escort_ship_construction_progress\": {\"progress_percentage\": 0.5}}";
            const std::string three = fmt::format(
                "{{\"trade_ships\": [], \"trade_ship_construction_progress\": {{\"progress_percentage\": 0}}, "
                "\"escort_datas\": [{0}, {0}, {0}]}}",
                entry);
            trade_port_data refused;
            EXPECT_FALSE(read_state_text(world, three, refused).empty());

            // Each escort's id weighted by its place, plus the progress.
            unit* const well = world.place_gravity_well({});
            unit* const first = world.create_unit("test_ship", well);
            unit* const second = world.create_unit("test_ship", well);
            const trade_port_trade_ship_escort_data escorts{{first, second}, {0.5f}};
            EXPECT_EQ(make_checksum(escorts),
                      first->get_id().value() + 2 * second->get_id().value() + fletcher32_of(0.5f));
        }

        TEST(unit_component_records_test, trade_ship_death_assets_go_to_enemy_killers_only)
        {
            test_world world;
            player* const owner = world.add_player(0, "test_player_trader");
            player* const enemy = world.add_player(1);
            player* const truce = world.add_player(2);
            truce->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *owner, true);
            unit* const port = world.create_unit("test_trade_port", nullptr, owner);
            const auto make_ship = [&](named_integral<u32> escort_type_index, player* ship_owner) {
                create_unit_params params = world.make_params("test_ship");
                params.owner_player = ship_owner;
                params.trade_ship_params = trade_ship_params{port, escort_type_index};
                unit* const ship = world.stage_unit(params);
                world.commit();
                return ship->get_trade_ship_data();
            };
            const trade_ship_data& ship = *make_ship({}, owner);
            ASSERT_TRUE(ship.get_death_assets().has_value());
            EXPECT_EQ(ship.get_death_assets()->credits, 30.f);
            EXPECT_EQ(ship.get_death_assets()->metal, 5.f);
            EXPECT_TRUE(ship.gives_death_assets_to(enemy));
            EXPECT_FALSE(ship.gives_death_assets_to(truce));
            EXPECT_FALSE(ship.gives_death_assets_to(owner));
            EXPECT_FALSE(ship.gives_death_assets_to(nullptr));
            EXPECT_FALSE(make_ship(named_integral<u32>(0), owner)->gives_death_assets_to(enemy));
            // An owner without a trade part sets no death assets.
            const trade_ship_data& plain = *make_ship({}, enemy);
            EXPECT_FALSE(plain.get_death_assets().has_value());
            EXPECT_FALSE(plain.gives_death_assets_to(owner));
        }

        TEST(unit_component_records_test, a_factory_queue_with_bad_ids_is_a_reader_error)
        {
            test_world world;
            player* const owner = world.add_player(0);
            owner->modifiers.max_supply_values.additive = 100.f;
            unit* const well = world.place_gravity_well({});
            unit_factory& factory = *world.create_unit("test_factory", well, owner)->get_unit_factory();
            for (int i = 0; i < 2; ++i)
            {
                ASSERT_TRUE(factory.build_unit(world.sim, owner, world.get_unit_definition("test_ship"), nullptr, false)
                                .get_status()
                                .is_ok());
            }
            const std::string text = write_state_text(world, factory);
            unit_factory read(true);
            EXPECT_TRUE(read_state_text(world, text, read).empty());
            EXPECT_EQ(read.get_deliverables().size(), 2u);

            // A repeated id, an id not below the next one and a definition index
            // past the game's: the reader errs and keeps no queue.
            const auto replaced = [&](std::string_view from, std::string_view to) {
                std::string changed = text;
                const std::size_t at = changed.rfind(from);
                EXPECT_NE(at, std::string::npos) << from;
                return at == std::string::npos ? changed : changed.replace(at, from.size(), to);
            };
            const auto with_last_definition_index = [&](std::string_view index) {
                std::string changed = text;
                const std::string_view key = "\"unit_definition\": ";
                const std::size_t at = changed.rfind(key) + key.size();
                return changed.replace(at, changed.find(',', at) - at, index);
            };
            for (const std::string& refused : {replaced("\"id\": 1", "\"id\": 0"),
                                               replaced("\"next_deliverable_id\": 2", "\"next_deliverable_id\": 1"),
                                               with_last_definition_index("99999")})
            {
                unit_factory refused_read(true);
                EXPECT_FALSE(read_state_text(world, refused, refused_read).empty()) << refused;
                EXPECT_TRUE(refused_read.get_deliverables().empty()) << refused;
            }
        }
    } // namespace
} // namespace velk
