#include "game/simulations/players/player_alliance_offer_manager.h"

#include "game/simulations/commands/player_commands.h"
#include "game/simulations/exotics/exotic_definition.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // Two players with 1000 of each asset and 5 of the first exotic kind,
        // offers living 10 seconds.
        struct offer_test_world
        {
            offer_test_world()
                : a(world.add_player(0)), b(world.add_player(1)),
                  duration(world.sim.get_uniforms().player.alliance.alliance_offer_duration),
                  previous_duration(duration)
            {
                duration = 10.f;
                for (player* each : {a, b})
                {
                    each->command_state.assets = {1000.f, 1000.f, 1000.f};
                    each->command_state.exotic_counts[0] = 5;
                }
                world.run_ticks(1);
            }
            ~offer_test_world() { duration = previous_duration; }

            player_alliance_offer_manager& manager() { return world.sim.get_players().get_alliance_offer_manager(); }
            const player_alliance_offer& record() { return *manager().find_record(player_index(0), player_index(1)); }

            // The record as a peer would send it back: the current version, exists.
            player_alliance_offer draft()
            {
                player_alliance_offer offer = record();
                offer.exists = true;
                return offer;
            }

            void update(player& envoy, const player_alliance_offer& offer)
            {
                update_alliance_offer_command command;
                command.offer = offer;
                command.execute(world.sim, envoy.get_player_index());
            }

            void finalize(player& answering, const player_alliance_offer& offer, bool accept)
            {
                finalize_alliance_offer_command command;
                command.offer = offer;
                command.accept_offer = accept;
                command.execute(world.sim, answering.get_player_index());
            }

            test_world world;
            player* a;
            player* b;
            f32& duration;
            f32 previous_duration;
        };

        player_alliance_offer_party& offer_side(player_alliance_offer& offer, const player& owner)
        {
            return *find_offer_party(offer, owner.get_player_index());
        }

        TEST(player_alliance_offers_test, both_orders_of_a_pair_share_one_record)
        {
            player_alliance_offer_manager manager;
            player_alliance_offer* record = manager.find_record(player_index(3), player_index(7));
            EXPECT_EQ(record, manager.find_record(player_index(7), player_index(3)));
            EXPECT_EQ(record, &manager.get_offers()[37]);
            EXPECT_EQ(record->player_a.player_index, player_index(7));
            EXPECT_EQ(record->player_b.player_index, player_index(3));
            EXPECT_EQ(record->version, named_integral<u32>(0));
            for (const auto& [first, second] :
                 std::vector<std::pair<player_index, player_index>>{{player_index(3), player_index(3)},
                                                                    {player_index(10), player_index(1)},
                                                                    {player_index(), player_index(1)}})
            {
                EXPECT_EQ(manager.find_record(first, second), nullptr);
            }
        }

        TEST(player_alliance_offers_test, commitments_take_only_the_difference_and_refund_the_rest_on_acceptance)
        {
            offer_test_world t;
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 100.f;
            offer_side(offer, *t.b).assets.metal = 10.f;
            offer.alliances[0] = true;
            t.update(*t.a, offer);
            EXPECT_EQ(t.a->command_state.assets.credits, 900.f);
            EXPECT_EQ(t.a->alliances.get_committed_offer_assets(1).credits, 100.f);
            EXPECT_EQ(t.record().version, named_integral<u32>(1));
            // A second revision by the same envoy is refused.
            offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 500.f;
            t.update(*t.a, offer);
            EXPECT_EQ(t.record().version, named_integral<u32>(1));

            // B's revision pays B's side.
            offer = t.draft();
            offer_side(offer, *t.b).exotics.push_back({exotic_type_index(0), 2});
            t.update(*t.b, offer);
            EXPECT_EQ(t.b->command_state.assets.metal, 990.f);
            EXPECT_EQ(t.b->command_state.exotic_counts[0], 3u);

            // Lowering 100 to 80 takes nothing now.
            const u32 before_lowering = t.record().version.raw_value();
            player_alliance_offer lowered = t.draft();
            offer_side(lowered, *t.a).assets.credits = 80.f;
            t.update(*t.a, lowered);
            EXPECT_EQ(t.a->command_state.assets.credits, 900.f);
            EXPECT_EQ(t.record().version.raw_value(), before_lowering + 1);

            // What each computer player makes of the trade: credits weigh 1,
            // metal 2 and the exotic 3.
            game_uniforms& uniforms = t.world.sim.get_uniforms();
            const asset_values previous_weights = uniforms.player_ai.asset_ai_trade_values;
            uniforms.player_ai.asset_ai_trade_values = {1.f, 2.f, 0.f};
            exotic_definition* const exotic = uniforms.exotic.type_datas.at(0).entity.get();
            ASSERT_NE(exotic, nullptr);
            const f32 previous_exotic_value = exotic->ai_trade_value;
            exotic->ai_trade_value = 3.f;

            t.world.listener.clear();
            t.finalize(*t.b, t.record(), true);
            // A gave 80 credits for 10 metal and 2 exotics.
            EXPECT_EQ(t.a->ai.accumulated_trade_values[1], -54.f);
            EXPECT_EQ(t.b->ai.accumulated_trade_values[0], 54.f);
            uniforms.player_ai.asset_ai_trade_values = previous_weights;
            exotic->ai_trade_value = previous_exotic_value;
            // A gets 20 back, 10 metal and 2 exotics; B gets 80 credits.
            EXPECT_EQ(t.a->command_state.assets.credits, 920.f);
            EXPECT_EQ(t.a->command_state.assets.metal, 1010.f);
            EXPECT_EQ(t.a->command_state.exotic_counts[0], 7u);
            EXPECT_EQ(t.b->command_state.assets.credits, 1080.f);
            EXPECT_EQ(t.b->command_state.assets.metal, 990.f);
            const auto statistic = [](const player& owner, player_statistic_type type) {
                return owner.statistics.accumulated_statistic_values[static_cast<std::size_t>(type)];
            };
            EXPECT_EQ(statistic(*t.b, player_statistic_type::credits_received_from_alliance_offers), 80.f);
            EXPECT_EQ(statistic(*t.a, player_statistic_type::credits_spent_on_alliance_offers), 80.f);
            EXPECT_EQ(statistic(*t.a, player_statistic_type::metal_received_from_alliance_offers), 10.f);
            EXPECT_EQ(statistic(*t.b, player_statistic_type::metal_spent_on_alliance_offers), 10.f);
            EXPECT_TRUE(t.a->alliances.has_alliance(player_alliance_type::cease_fire, t.b->get_player_index()));
            EXPECT_FALSE(t.record().exists);
            EXPECT_EQ(t.a->alliances.get_committed_offer_assets(1), asset_values{});
            EXPECT_EQ(t.b->alliances.get_committed_offer_assets(0), asset_values{});
            EXPECT_EQ(
                t.world.listener.events_starting_with("alliance_offer_changed"),
                std::vector<std::string>{"alliance_offer_changed 1 2 version " + std::to_string(before_lowering + 1)});
        }

        TEST(player_alliance_offers_test, a_given_planet_changes_hands_without_the_givers_structures)
        {
            offer_test_world t;
            unit* const well = t.world.place_gravity_well({});
            unit* const planet = t.world.place_planet(well, {300.0, 0.0, 0.0});
            change_unit_owner_player(t.world.sim, *planet, t.a, false, true, true);
            create_unit_params params = t.world.make_params("test_structure_factory", {600.0, 0.0, 0.0});
            params.owner_player = t.a;
            params.current_gravity_well = well;
            params.is_built_as_structure = true;
            params.build_params.emplace().build_percentage = 1.f;
            unit* const structure = t.world.stage_unit(params);
            t.world.commit();
            planet->get_planet_data()->add_structure(t.world.sim, *structure, nullptr);
            ASSERT_FALSE(structure->get_health().is_dead());
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).planets.push_back({planet->get_id(), true});
            offer.alliances[0] = true;
            t.update(*t.a, offer);
            t.finalize(*t.b, t.record(), true);
            EXPECT_EQ(planet->get_owner_player(), t.b);
            EXPECT_TRUE(structure->get_health().is_dead());
        }

        TEST(player_alliance_offers_test, a_raise_takes_the_difference_and_decline_and_expiry_refund_everything)
        {
            offer_test_world t;
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 100.f;
            offer.alliances[2] = true;
            t.update(*t.a, offer);
            offer = t.draft();
            offer_side(offer, *t.b).assets.crystal = 1.f;
            t.update(*t.b, offer);
            offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 150.f;
            t.update(*t.a, offer);
            EXPECT_EQ(t.a->command_state.assets.credits, 850.f);
            EXPECT_EQ(t.b->command_state.assets.crystal, 999.f);

            // A cannot answer its own offer; B declines: everything comes back.
            t.finalize(*t.a, t.record(), false);
            EXPECT_TRUE(t.record().exists);
            t.finalize(*t.b, t.record(), false);
            EXPECT_FALSE(t.record().exists);
            EXPECT_EQ(t.a->command_state.assets.credits, 1000.f);
            EXPECT_EQ(t.b->command_state.assets.crystal, 1000.f);

            // Expiry after ten seconds refunds too.
            offer = t.draft();
            offer_side(offer, *t.a).assets.metal = 40.f;
            offer.alliances[0] = true;
            t.update(*t.a, offer);
            const player_alliance_offer pending = t.record();
            // An offer whose time ran out can no longer be accepted.
            t.duration = 0.f;
            EXPECT_EQ(t.manager().can_finalize_offer(t.world.sim, *t.b, pending).status,
                      simulation_query_status_type::alliance_offer_expired);
            t.duration = 10.f;
            t.world.run_ticks(990);
            EXPECT_TRUE(t.record().exists);
            t.world.listener.clear();
            t.world.run_ticks(200);
            EXPECT_FALSE(t.record().exists);
            EXPECT_EQ(t.a->command_state.assets.metal, 1000.f);
            EXPECT_EQ(t.world.listener.events_starting_with("alliance_offer_expired"),
                      std::vector<std::string>{"alliance_offer_expired 1 0"});
        }

        TEST(player_alliance_offers_test, a_gift_is_accepted_at_once)
        {
            offer_test_world t;
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 100.f;
            t.world.listener.clear();
            t.update(*t.a, offer);
            EXPECT_EQ(t.b->command_state.assets.credits, 1100.f);
            EXPECT_EQ(t.a->command_state.assets.credits, 900.f);
            EXPECT_FALSE(t.record().exists);
            EXPECT_EQ(t.record().version, named_integral<u32>(2));
            EXPECT_EQ(t.world.listener.events_starting_with("alliance_offer_changed"),
                      std::vector<std::string>{"alliance_offer_changed 1 2 version 1"});
        }

        TEST(player_alliance_offers_test, forged_offers_change_nothing)
        {
            offer_test_world t;
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 100.f;
            offer_side(offer, *t.b).assets.credits = 300.f;
            offer.alliances[1] = true;
            t.update(*t.a, offer);
            const player_alliance_offer stored = t.record();
            const asset_values a_assets = t.a->command_state.assets;
            const asset_values b_assets = t.b->command_state.assets;

            std::vector<std::pair<std::string, player_alliance_offer>> forgeries;
            // B accepts a copy that asks A for more than A committed.
            player_alliance_offer richer = stored;
            offer_side(richer, *t.a).assets.credits = 900.f;
            forgeries.push_back({"richer side", richer});
            player_alliance_offer other_alliances = stored;
            other_alliances.alliances = {true, true, true};
            forgeries.push_back({"other alliances", other_alliances});
            player_alliance_offer locked = stored;
            locked.alliance_lock_duration_in_minutes = 5.f;
            forgeries.push_back({"a lock", locked});
            player_alliance_offer old_version = stored;
            old_version.version = named_integral<u32>(0);
            forgeries.push_back({"old version", old_version});
            for (const auto& [name, forged] : forgeries)
            {
                SCOPED_TRACE(name);
                t.finalize(*t.b, forged, true);
                EXPECT_EQ(t.record(), stored);
            }
            // A accepts its own offer, claiming B was the envoy: the turn is the record's.
            player_alliance_offer other_envoy = stored;
            other_envoy.last_envoy_player_index = t.b->get_player_index();
            t.finalize(*t.a, other_envoy, true);
            t.finalize(*t.a, stored, true);
            EXPECT_EQ(t.record(), stored);
            EXPECT_EQ(t.a->command_state.assets, a_assets);
            EXPECT_EQ(t.b->command_state.assets, b_assets);

            // Updates naming other players, out-of-range indices, bad numbers.
            std::vector<std::pair<std::string, player_alliance_offer>> bad_updates;
            player_alliance_offer strangers = t.draft();
            strangers.player_a.player_index = player_index(5);
            strangers.player_b.player_index = player_index(6);
            bad_updates.push_back({"strangers", strangers});
            player_alliance_offer far = t.draft();
            far.player_b.player_index = player_index(12);
            bad_updates.push_back({"index 12", far});
            player_alliance_offer no_index = t.draft();
            no_index.player_a.player_index = player_index();
            bad_updates.push_back({"no issuer", no_index});
            for (const f32 bad : {-1.f, std::numeric_limits<f32>::quiet_NaN(), std::numeric_limits<f32>::infinity()})
            {
                player_alliance_offer amount = t.draft();
                offer_side(amount, *t.b).assets.metal = bad;
                bad_updates.push_back({"amount", amount});
                player_alliance_offer lock = t.draft();
                lock.alliance_lock_duration_in_minutes = bad;
                bad_updates.push_back({"lock", lock});
            }
            player_alliance_offer bad_exotic = t.draft();
            offer_side(bad_exotic, *t.b).exotics.push_back({exotic_type_index(10), 1});
            bad_updates.push_back({"exotic kind 10", bad_exotic});
            for (const auto& [name, forged] : bad_updates)
            {
                SCOPED_TRACE(name);
                t.update(*t.b, forged);
                EXPECT_EQ(t.record(), stored);
                EXPECT_EQ(t.b->command_state.assets, b_assets);
            }
        }

        TEST(player_alliance_offers_test, a_loss_refunds_both_sides_and_advances_the_version)
        {
            offer_test_world t;
            player_alliance_offer offer = t.draft();
            offer_side(offer, *t.a).assets.credits = 100.f;
            offer.alliances[0] = true;
            t.update(*t.a, offer);
            offer = t.draft();
            offer_side(offer, *t.b).assets.metal = 30.f;
            t.update(*t.b, offer);
            t.world.listener.clear();
            t.b->set_victory_state(t.world.sim, 0, false);
            EXPECT_FALSE(t.record().exists);
            EXPECT_EQ(t.record().version, named_integral<u32>(3));
            EXPECT_EQ(t.a->command_state.assets.credits, 1000.f);
            EXPECT_EQ(t.b->command_state.assets.metal, 1000.f);
            EXPECT_EQ(t.world.listener.events_starting_with("alliance_offer_expired"),
                      std::vector<std::string>{"alliance_offer_expired 1 0"});
        }

        TEST(player_alliance_offers_test, checksum_weighs_each_flag_by_its_value)
        {
            player_alliance_offer offer;
            const u32 none = make_checksum_player_alliance_offer(offer);
            offer.alliances = {true, false, false};
            const u32 first = make_checksum_player_alliance_offer(offer);
            offer.alliances = {false, true, false};
            const u32 second = make_checksum_player_alliance_offer(offer);
            EXPECT_EQ(first, none + 1);
            EXPECT_EQ(second, none + 2);
            // Worked by hand: version 0, no tick (all bits), no envoy (all bits
            // of 16), two empty sides: no index, zero assets, no exotics or planets.
            player_alliance_offer plain;
            EXPECT_EQ(make_checksum_player_alliance_offer(plain),
                      0xFFFFFFFFu + 0xFFFFu + (0xFFFFu + make_checksum_asset_values(asset_values{})) * 2u);
        }
    } // namespace
} // namespace velk
