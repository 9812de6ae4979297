#include "game/simulations/fleets/fleet_info.h"

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/reader.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        constexpr f32 fleet_test_largest = std::numeric_limits<f32>::max();

        std::string write_fleet_info_json(test_world& world, fleet_info& info)
        {
            json_string_writer writer;
            serializer& s = writer.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false);
            s.set_params(&params);
            serialize(s, info);
            simulation_serializer_params::remove(s);
            return writer.get_string();
        }

        // The summary read from the text, and the reader's error count.
        fleet_info read_fleet_info_json(test_world& world, const std::string& text, u64& error_count)
        {
            const bool report_unused_keys = false;
            json_string_reader reader(text, report_unused_keys);
            serializer& s = reader.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
            s.set_params(&params);
            fleet_info info;
            serialize(s, info);
            simulation_serializer_params::remove(s);
            error_count = reader.get_reader().get_error_count();
            return info;
        }

        // A pair of the summary's text form: the definition's index and its
        // totals, all 0 but the count.
        std::string fleet_test_pair(u32 index, u64 count)
        {
            return fmt::format(R"([{}, {{"count": {}, "penetration": 0, "durability": 0, "total_dps": 0,
                "total_hull_points": 0, "total_armor_points": 0, "total_armor_strength": 0,
                "total_shield_points": 0}}])",
                               index, count);
        }

        u32 fleet_test_index(test_world& world, std::string_view id)
        {
            return world.get_unit_definition(id).get_index().raw_value();
        }

        // A summary with one entry per listed definition, in the text form.
        struct fleet_test_entry
        {
            std::string_view definition;
            u64 count;
            f32 penetration;
            f32 durability;
            f32 dps;
            f32 hull;
            f32 armor;
            f32 strength;
            f32 shields;
        };

        fleet_info make_fleet_test_summary(test_world& world, const std::vector<fleet_test_entry>& entries)
        {
            std::string pairs;
            u64 total = 0;
            for (const fleet_test_entry& each : entries)
            {
                pairs += fmt::format(
                    R"({}[{}, {{"count": {}, "penetration": {}, "durability": {}, "total_dps": {},
                    "total_hull_points": {}, "total_armor_points": {}, "total_armor_strength": {},
                    "total_shield_points": {}}}])",
                    pairs.empty() ? "" : ",", fleet_test_index(world, each.definition), each.count, each.penetration,
                    each.durability, each.dps, each.hull, each.armor, each.strength, each.shields);
                total += each.count;
            }
            const std::string text = fmt::format(
                R"({{"dps": 0, "dps_penetration": 0, "defensive_supply_cost": 0, "total_unit_count": {},
                "primary_ship_role_counts": [0, 0, 0, 0, 0, 0], "unit_info_map": [{}]}})",
                total, pairs);
            u64 errors = 0;
            fleet_info info = read_fleet_info_json(world, text, errors);
            EXPECT_EQ(errors, 0u) << text;
            return info;
        }

        TEST(fleet_info_test, adding_then_removing_any_mix_of_units_restores_the_empty_summary)
        {
            test_world world;
            velk::player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            unit* const carrier = world.create_unit("unit_carrier", well, owner, {100.0, 0.0, 0.0});
            unit* const scout = world.create_unit("unit_scout", well, owner, {200.0, 0.0, 0.0});
            unit* const crippled = world.create_unit("unit_scout", well, owner, {300.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well, owner, {400.0, 0.0, 0.0});
            unit* const starbase = world.create_unit("test_factory", well, owner, {500.0, 0.0, 0.0});
            unit* const planet = world.place_planet(well, {600.0, 0.0, 0.0});
            carrier->get_weapons().set_damage_stand_ins(10.f, 2.f);
            carrier->get_health().current_hull_points = 300.f;
            carrier->get_health().max_crippled_hull_points = 100.f;
            carrier->get_health().current_armor_points = 50.f;
            carrier->get_health().current_shield_points = 25.f;
            scout->get_weapons().set_damage_stand_ins(4.f, 0.5f);
            crippled->get_weapons().set_damage_stand_ins(8.f, 1.f);
            crippled->get_health().current_hull_points = 50.f;
            crippled->get_health().max_crippled_hull_points = 100.f;
            crippled->get_health().current_armor_points = 5.f;

            fleet_info info;
            for (unit* each : {carrier, scout, crippled, ship, starbase, planet})
            {
                info.add_unit(*each);
            }
            EXPECT_EQ(info.get_total_unit_count(), 5u);
            EXPECT_EQ(info.get_dps(), 14.f);
            EXPECT_EQ(info.get_dps_penetration(), 10.f * 2.f + 4.f * 0.5f);
            // The attack ship's supply; the explorers and the plain frigate
            // are not defensive, the starbase costs nothing.
            EXPECT_EQ(info.get_defensive_supply_cost(), 10);
            EXPECT_EQ(info.get_primary_ship_role_count(ship_role::attack_ship), 1u);
            EXPECT_EQ(info.get_primary_ship_role_count(ship_role::explore), 2u);
            EXPECT_TRUE(info.has_combat_ships());
            const fleet_info_unit_info& scouts = info.get_unit_info_map().at(scout->get_definition());
            // The crippled scout counts, with its armour but no hull or damage.
            EXPECT_EQ(scouts, (fleet_info_unit_info{2, 0.5f, 0.f, 4.f, 0.f, 5.f, 0.f, 0.f}));
            const fleet_info_unit_info& carriers = info.get_unit_info_map().at(carrier->get_definition());
            EXPECT_EQ(carriers, (fleet_info_unit_info{1, 2.f, 0.f, 10.f, 200.f, 50.f, 0.f, 25.f}));
            EXPECT_EQ(info.get_unit_info_map().count(planet->get_definition()), 0u);

            for (unit* each : {scout, planet, starbase, carrier})
            {
                info.remove_unit(*each);
            }
            EXPECT_FALSE(info.has_combat_ships());
            // An entry whose count fell to 0 stays until the summary empties.
            EXPECT_EQ(info.get_unit_info_map().at(carrier->get_definition()).count, 0u);
            EXPECT_EQ(info.get_dps(), 0.f);
            for (unit* each : {ship, crippled})
            {
                info.remove_unit(*each);
            }
            EXPECT_EQ(info, fleet_info());
        }

        TEST(fleet_info_test, removing_a_unit_the_summary_does_not_hold_is_reported_and_changes_nothing)
        {
            test_world world;
            velk::player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            unit* const scout = world.create_unit("unit_scout", well, owner, {100.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well, owner, {200.0, 0.0, 0.0});
            fleet_info info;
            info.add_unit(*ship);
            const fleet_info before = info;
            handler_recorder recorder;
            info.remove_unit(*scout);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
            EXPECT_EQ(info, before);

            // A loaded entry whose count is already 0.
            u64 errors = 0;
            info = read_fleet_info_json(
                world,
                fmt::format(R"({{"dps": 0, "dps_penetration": 0, "defensive_supply_cost": 0, "total_unit_count": 1,
                "primary_ship_role_counts": [0, 0, 0, 0, 0, 0], "unit_info_map": [{}]}})",
                            fleet_test_pair(fleet_test_index(world, "test_ship"), 0)),
                errors);
            EXPECT_EQ(errors, 0u);
            recorder.clear();
            const fleet_info loaded = info;
            info.remove_unit(*ship);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"unit_info->count > 0"});
            EXPECT_EQ(info, loaded);
        }

        TEST(fleet_info_test, a_dead_unit_adds_nothing_and_a_carrier_adds_its_strikecraft)
        {
            test_world world;
            velk::player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            unit* const carrier = world.create_unit("unit_carrier", well, owner, {100.0, 0.0, 0.0});
            unit* const fighter = world.create_unit("unit_fighter", well, owner, {150.0, 0.0, 0.0});
            carrier->get_carrier_data()->add_strikecraft(*fighter, 0);
            fleet_info info;
            info.add_unit_recursive(*carrier);
            EXPECT_EQ(info.get_total_unit_count(), 2u);
            ASSERT_TRUE(fighter->get_health().try_make_dead(world.sim, {}));
            fleet_info without_dead;
            without_dead.add_unit_recursive(*carrier);
            EXPECT_EQ(without_dead.get_total_unit_count(), 1u);
        }

        TEST(fleet_info_test, time_to_destroy_on_cases_worked_by_hand)
        {
            test_world world;
            // The data's armour scalar k is 0.06: a defence of 50 gives the
            // factor 1 / (1 + 3) = 0.25, one of -50 gives 2 - 1 / (1 + 3) = 1.75.
            ASSERT_EQ(world.sim.get_uniforms().unit.damage_scalar_per_additive_defensive_value, 0.06f);
            const fleet_info no_damage = make_fleet_test_summary(world, {{"unit_scout", 1, 0, 0, 0, 10, 0, 0, 0}});
            const fleet_info attackers = make_fleet_test_summary(world, {{"unit_scout", 1, 0, 0, 10, 10, 0, 0, 0}});
            const fleet_info piercing = make_fleet_test_summary(world, {{"unit_scout", 1, 10, 0, 10, 10, 0, 0, 0}});
            const fleet_info overpiercing = make_fleet_test_summary(world, {{"unit_scout", 1, 70, 0, 10, 10, 0, 0, 0}});
            const fleet_info no_hull = make_fleet_test_summary(world, {{"test_ship", 1, 0, 0, 0, 0, 40, 0, 20}});
            // Two ships: 100 hull, 40 armour, 20 shields between them.
            const fleet_info armored = make_fleet_test_summary(world, {{"test_ship", 2, 0, 0, 0, 100, 40, 100, 20}});
            const fleet_info weakened = make_fleet_test_summary(world, {{"test_ship", 2, 0, 0, 0, 100, 40, -100, 20}});
            const fleet_info durable = make_fleet_test_summary(world, {{"test_ship", 2, 0, 60, 0, 100, 40, 0, 20}});
            const fleet_info mixed = make_fleet_test_summary(
                world, {{"test_ship", 2, 0, 0, 0, 100, 40, 100, 20}, {"unit_carrier", 1, 0, 0, 0, 30, 0, 0, 0}});

            struct time_case
            {
                const fleet_info* attackers;
                const fleet_info* targets;
                f32 expected;
            };
            const time_case cases[] = {
                {&no_damage, &armored, fleet_test_largest},
                {&attackers, &no_hull, 0.f},
                // (20 + 100) / 10 + 40 / (10 x 0.25).
                {&attackers, &armored, 28.f},
                // (20 + 100) / 10 + 40 / (10 x 1.75).
                {&attackers, &weakened, 12.f + 40.f / 17.5f},
                // Durability 60 less penetration 10: damage 10 x 0.25;
                // penetration beyond the durability leaves the damage whole.
                {&piercing, &durable, 120.f / 2.5f + 40.f / 2.5f},
                {&overpiercing, &durable, 16.f},
                // Entries add up: the carrier's 30 hull take 3 s more.
                {&attackers, &mixed, 31.f},
            };
            for (const time_case& each : cases)
            {
                EXPECT_EQ(fleet_info::get_time_to_destroy(*each.attackers, world.sim, *each.targets), each.expected)
                    << (&each - cases);
            }
            EXPECT_FALSE(fleet_info::is_ratio_above(no_damage, world.sim, attackers, 1.f));
            EXPECT_TRUE(fleet_info::is_ratio_above(attackers, world.sim, no_hull, 1e30f));
            // The armoured pair needs 28 s for the attackers, the attackers
            // are never destroyed by it.
            EXPECT_TRUE(fleet_info::is_ratio_above(attackers, world.sim, armored, 1e30f));
        }

        TEST(fleet_info_test, pairs_are_saved_by_definition_id_and_a_definition_listed_twice_is_skipped)
        {
            test_world world;
            velk::player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            fleet_info info;
            for (std::string_view id : {"unit_scout", "unit_carrier", "test_ship"})
            {
                info.add_unit(*world.create_unit(id, well, owner, {100.0, 0.0, 0.0}));
            }
            const std::string text = write_fleet_info_json(world, info);
            std::vector<std::size_t> positions;
            for (std::string_view id : {"test_ship", "unit_carrier", "unit_scout"})
            {
                positions.push_back(text.find(fmt::format("[\n            {},", fleet_test_index(world, id))));
                ASSERT_NE(positions.back(), std::string::npos) << text;
            }
            EXPECT_LT(positions[0], positions[1]);
            EXPECT_LT(positions[1], positions[2]);
            u64 errors = 0;
            EXPECT_EQ(read_fleet_info_json(world, text, errors), info);
            EXPECT_EQ(errors, 0u);

            const u32 scout = fleet_test_index(world, "unit_scout");
            const fleet_info twice = read_fleet_info_json(
                world,
                fmt::format(R"({{"dps": 0, "dps_penetration": 0, "defensive_supply_cost": 0, "total_unit_count": 2,
                "primary_ship_role_counts": [2, 0, 0, 0, 0, 0],
                "unit_info_map": [{}, {}]}})",
                            fleet_test_pair(scout, 1), fleet_test_pair(scout, 7)),
                errors);
            EXPECT_EQ(errors, 1u);
            ASSERT_EQ(twice.get_unit_info_map().size(), 1u);
            EXPECT_EQ(twice.get_unit_info_map().begin()->second.count, 1u);
        }

        TEST(fleet_info_test, the_checksum_worked_by_hand_does_not_depend_on_insertion_order)
        {
            test_world world;
            velk::player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            unit* const scout = world.create_unit("unit_scout", well, owner, {100.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well, owner, {200.0, 0.0, 0.0});
            scout->get_weapons().set_damage_stand_ins(4.f, 0.5f);

            fleet_info one;
            one.add_unit(*scout);
            // "unit_scout": sum of byte x position = 6075.
            const u32 entry = fletcher32_of(u64{1}) + fletcher32_of(0.5f) + fletcher32_of(0.f) + fletcher32_of(4.f) +
                              4 * fletcher32_of(0.f);
            const u32 roles = fletcher32_of(u64{1}) * 1 + 2 + 3 + 4 + 5 + 6;
            const u32 expected =
                fletcher32_of(4.f) + fletcher32_of(2.f) + 0 + fletcher32_of(u64{1}) + roles + entry * 6075u;
            EXPECT_EQ(one.get_checksum(), expected);

            fleet_info forward;
            forward.add_unit(*scout);
            forward.add_unit(*ship);
            fleet_info backward;
            backward.add_unit(*ship);
            backward.add_unit(*scout);
            EXPECT_EQ(forward.get_checksum(), backward.get_checksum());
            EXPECT_NE(forward.get_checksum(), one.get_checksum());
        }
    } // namespace
} // namespace velk
