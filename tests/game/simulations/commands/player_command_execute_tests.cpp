#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/research_commands.h"

#include "engine/resources/resource_address.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/players/phase_resonance/player_phase_resonance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/territory/player_home_planet_establish.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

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

        // Two players; commands run inside a tick for the issuing player.
        struct player_command_fixture
        {
            player_command_fixture()
            {
                first = world.add_player(0);
                second = world.add_player(1);
            }

            void execute(command& executed, player_index issuing_player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, issuing_player); });
            }

            simulation_checksum checksum() const
            {
                return world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            }

            test_world world;
            player* first = nullptr;
            player* second = nullptr;
        };

        TEST(player_command_execute_test, trade_export_points_move_within_the_free_points_and_the_cap)
        {
            struct trade_case
            {
                u32 export_points;
                std::array<u32, 3> allocations;
                i32 delta;
                u32 expected_metal;
            };
            // Metal's cap is 12 in every case.
            const trade_case cases[] = {
                {5, {2, 0, 0}, 5, 3},                                  // +5 with 3 free gives 3
                {30, {0, 2, 0}, 5, 7},                                 // room and points enough
                {30, {0, 10, 0}, 5, 12},                               // the cap stops it
                {5, {0, 2, 0}, -5, 0},                                 // -5 on 2 leaves 0
                {5, {0, 2, 0}, 0, 2},                                  // 0 does nothing
                {5, {0, 2, 0}, std::numeric_limits<i32>::min(), 0},    // -2^31 cannot overflow
                {100, {0, 2, 0}, std::numeric_limits<i32>::max(), 12}, // +2^31-1 only up to the cap
                {3, {3, 0, 0}, 4, 0},                                  // nothing free
            };
            for (const trade_case& each : cases)
            {
                player_command_fixture fixture;
                player_command_state& state = fixture.first->command_state;
                state.trade_export_points = each.export_points;
                state.trade_export_allocations = each.allocations;
                state.trade_export_caps = {12, 12, 12};
                change_trade_export_points_command command;
                command.asset_type = asset_type::metal;
                command.delta = each.delta;
                fixture.execute(command);
                EXPECT_EQ(state.trade_export_allocations[1], each.expected_metal) << each.delta;
                EXPECT_EQ(state.trade_export_allocations[0], each.allocations[0]);
            }
        }

        // A research subject of the player, queued in the domain's queue.
        research_subject* add_queued_research_subject(test_world& world, player& owner,
                                                      const research_subject_definition& definition,
                                                      research_domain domain)
        {
            entity_registry<research_subject>& registry = world.sim.get_research_subjects();
            research_subject* subject = registry.try_create_entity(&definition, registry.allocate_entity_id());
            owner.research_subjects.push_back(subject);
            owner.command_state.research_queues[static_cast<std::size_t>(domain)].push_back(subject->get_id());
            return subject;
        }

        void release_research_subjects(test_world& world, player& owner)
        {
            owner.research_subjects.clear();
            entity_registry<research_subject>& registry = world.sim.get_research_subjects();
            while (!registry.get_entities().empty())
            {
                research_subject* subject = registry.get_entities().back();
                subject->set_released();
                registry.destroy_entity(subject);
            }
        }

        TEST(player_command_execute_test, move_research_to_the_front_and_past_the_end)
        {
            const research_subject_definition definition(resource_id("test_research"), resource_address{});
            player_command_fixture fixture;
            player& owner = *fixture.first;
            std::vector<entity_id> civilian;
            for (int i = 0; i < 3; ++i)
            {
                civilian.push_back(
                    add_queued_research_subject(fixture.world, owner, definition, research_domain::civilian)->get_id());
            }
            const entity_id military =
                add_queued_research_subject(fixture.world, owner, definition, research_domain::military)->get_id();
            const auto& queues = owner.command_state.research_queues;

            move_research_command to_front;
            to_front.research_subject_id = civilian[2];
            to_front.new_index = 0;
            fixture.execute(to_front);
            EXPECT_EQ(queues[0], (std::vector<entity_id>{civilian[2], civilian[0], civilian[1]}));

            move_research_command past_end;
            past_end.research_subject_id = civilian[2];
            past_end.new_index = std::numeric_limits<u64>::max();
            fixture.execute(past_end);
            EXPECT_EQ(queues[0], civilian);
            EXPECT_EQ(queues[1], std::vector<entity_id>{military});
            EXPECT_EQ(fixture.world.listener.events_starting_with("research_changed"),
                      (std::vector<std::string>{"research_changed 0 0", "research_changed 0 0"}));

            // Another player's subject and an id naming nothing change nothing.
            past_end.research_subject_id = civilian[0];
            fixture.execute(past_end, player_index(1));
            past_end.research_subject_id = entity_id(777);
            fixture.execute(past_end);
            EXPECT_EQ(queues[0], civilian);
            release_research_subjects(fixture.world, owner);
        }

        // The civilian tier statuses as digits: 0 not acquired, 1 acquiring, 2 acquired.
        std::string research_tier_statuses(const player& owner, research_domain domain = research_domain::civilian)
        {
            std::string statuses;
            for (const player_research_tier& tier : owner.research.get_domain(domain).tiers)
            {
                statuses += static_cast<char>('0' + static_cast<u32>(tier.status));
            }
            return statuses;
        }

        void set_research_tier_statuses(player& owner, const std::string& statuses,
                                        research_domain domain = research_domain::civilian)
        {
            std::vector<player_research_tier>& tiers = owner.research.get_domain(domain).tiers;
            tiers.assign(statuses.size(), player_research_tier{});
            for (std::size_t index = 0; index < statuses.size(); ++index)
            {
                tiers[index].status = static_cast<player_research_tier_status>(statuses[index] - '0');
            }
        }

        TEST(player_command_execute_test, acquiring_a_tier_acquires_the_lower_tiers_not_yet_held)
        {
            struct tier_case
            {
                const char* name;
                std::string before;
                i32 tier;
                research_domain domain;
                bool has_lost;
                bool has_infinite_points;
                std::string after;
                // The domain's points; the last tier needs 10.
                f32 points = 10.f;
            };
            const research_domain civilian = research_domain::civilian;
            const std::vector<tier_case> cases = {
                {"from nothing", "0000", 2, civilian, false, false, "1110"},
                {"on acquired tiers", "2200", 3, civilian, false, false, "2211"},
                {"already acquiring", "1100", 1, civilian, false, false, "1100"},
                {"already acquired", "2000", 0, civilian, false, false, "2000"},
                {"a lower tier acquiring above a gap", "0100", 3, civilian, false, false, "0100"},
                {"points short", "2220", 3, civilian, false, false, "2220", 9.f},
                {"points short, infinite points", "2220", 3, civilian, false, true, "2221", 9.f},
                {"tier past the last", "0000", 4, civilian, false, false, "0000"},
                {"negative tier", "0000", -1, civilian, false, false, "0000"},
                {"no tier", "0000", 0x7FFFFFFF, civilian, false, false, "0000"},
                {"no such domain", "0000", 0, static_cast<research_domain>(2), false, false, "0000"},
                {"lost player", "0000", 0, civilian, true, false, "0000"},
            };
            for (const tier_case& each : cases)
            {
                player_command_fixture fixture;
                player& owner = *fixture.first;
                set_research_tier_statuses(owner, each.before);
                owner.research.get_domain(civilian).tiers.back().required_research_points = 10.f;
                owner.research.get_domain(civilian).research_points = each.points;
                owner.options.set_enabled(player_option::infinite_research_points, each.has_infinite_points);
                if (each.has_lost)
                {
                    fixture.world.run_tick(
                        [&](simulation_tick) { owner.set_victory_state(fixture.world.sim, 0, false); });
                }
                start_acquire_research_tier_command command;
                command.domain = each.domain;
                command.tier = each.tier == 0x7FFFFFFF ? named_integral<i32>() : named_integral<i32>(each.tier);
                fixture.execute(command);
                EXPECT_EQ(research_tier_statuses(owner), each.after) << each.name;
                EXPECT_EQ(research_tier_statuses(owner, research_domain::military), "") << each.name;
            }
        }

        TEST(player_command_execute_test, stopping_a_tier_stops_only_a_tier_being_acquired)
        {
            player_command_fixture fixture;
            player& owner = *fixture.first;
            set_research_tier_statuses(owner, "212", research_domain::military);
            owner.research.get_domain(research_domain::military).tiers[1].acquiring_percentage = 0.5f;
            stop_acquire_research_tier_command stop;
            stop.domain = research_domain::military;
            for (const i32 tier : {0, 2, 3, -1})
            {
                stop.tier = named_integral<i32>(tier);
                fixture.execute(stop);
            }
            stop.domain = research_domain::civilian;
            stop.tier = named_integral<i32>(1);
            fixture.execute(stop);
            fixture.execute(stop, player_index(1));
            EXPECT_EQ(research_tier_statuses(owner, research_domain::military), "212");

            stop.domain = research_domain::military;
            fixture.execute(stop);
            EXPECT_EQ(research_tier_statuses(owner, research_domain::military), "202");
            EXPECT_EQ(owner.research.get_domain(research_domain::military).tiers[1].acquiring_percentage, 0.f);
        }

        TEST(player_command_execute_test, stopping_research_takes_the_subject_out_of_its_queue)
        {
            research_subject_definition definition(resource_id("test_research"), resource_address{});
            definition.domain = research_domain::military;
            player_command_fixture fixture;
            player& owner = *fixture.first;
            const entity_id first =
                add_queued_research_subject(fixture.world, owner, definition, research_domain::military)->get_id();
            const entity_id second =
                add_queued_research_subject(fixture.world, owner, definition, research_domain::military)->get_id();
            stop_research_command stop;
            stop.research_subject_id = first;
            // Another player's stop and an unknown id change nothing.
            fixture.execute(stop, player_index(1));
            stop_research_command unknown;
            unknown.research_subject_id = entity_id(777);
            fixture.execute(unknown);
            EXPECT_EQ(owner.command_state.research_queues[1], (std::vector<entity_id>{first, second}));

            fixture.execute(stop);
            fixture.execute(stop);
            EXPECT_EQ(owner.command_state.research_queues[1], std::vector<entity_id>{second});
            EXPECT_EQ(fixture.world.listener.events_starting_with("research_changed"),
                      std::vector<std::string>{"research_changed 0 1"});
            release_research_subjects(fixture.world, owner);
        }

        // A military subject of tier 1 priced 10 credits and 2 crystal,
        // owned by the first player, with three military tiers and 15 of
        // each asset to pay with.
        struct start_research_fixture : player_command_fixture
        {
            start_research_fixture() : definition(resource_id("test_research"), resource_address{})
            {
                definition.domain = research_domain::military;
                definition.tier = 1;
                definition.price = {10.f, 0.f, 2.f};
                first->research.get_domain(research_domain::military).tiers.resize(3);
                first->command_state.assets = {15.f, 15.f, 15.f};
            }

            ~start_research_fixture() { release_research_subjects(world, *first); }

            research_subject& add_subject()
            {
                entity_registry<research_subject>& registry = world.sim.get_research_subjects();
                research_subject* subject = registry.try_create_entity(&definition, registry.allocate_entity_id());
                first->research_subjects.push_back(subject);
                return *subject;
            }

            void start(const research_subject& subject, player_index issuing_player = player_index(0))
            {
                start_research_command command;
                command.research_subject_id = subject.get_id();
                execute(command, issuing_player);
            }

            research_subject_definition definition;
        };

        TEST(player_command_execute_test, starting_research_pays_queues_and_acquires_the_tiers_on_the_way)
        {
            start_research_fixture fixture;
            player& owner = *fixture.first;
            research_subject& subject = fixture.add_subject();
            fixture.start(subject);
            EXPECT_EQ(owner.command_state.research_queues[1], std::vector<entity_id>{subject.get_id()});
            EXPECT_EQ(owner.command_state.assets, (asset_values{5.f, 15.f, 13.f}));
            EXPECT_EQ(subject.start_price, (asset_values{10.f, 0.f, 2.f}));
            EXPECT_EQ(research_tier_statuses(owner, research_domain::military), "110");
            EXPECT_EQ(owner.research.researching_research_subjects, std::vector<std::string>{"test_research"});
            EXPECT_EQ(fixture.world.listener.events_starting_with("research_changed"),
                      std::vector<std::string>{"research_changed 0 1"});

            // A second start pays nothing more; the stop gives the whole price
            // back, a second stop nothing.
            fixture.start(subject);
            EXPECT_EQ(owner.command_state.assets, (asset_values{5.f, 15.f, 13.f}));
            stop_research_command stop;
            stop.research_subject_id = subject.get_id();
            fixture.execute(stop);
            fixture.execute(stop);
            EXPECT_EQ(owner.command_state.assets, (asset_values{15.f, 15.f, 15.f}));
            EXPECT_EQ(subject.start_price, asset_values{});
            EXPECT_TRUE(owner.command_state.research_queues[1].empty());
            EXPECT_TRUE(owner.research.researching_research_subjects.empty());
            EXPECT_EQ(fixture.world.listener.events_starting_with("research_changed").size(), 2u);
        }

        TEST(player_command_execute_test, starting_research_refusals_change_nothing)
        {
            struct refusal_case
            {
                const char* situation;
                void (*prepare)(start_research_fixture&);
                player_index issuing_player;
            };
            const refusal_case cases[] = {
                {"another player's subject", [](start_research_fixture&) {}, player_index(1)},
                {"too few credits", [](start_research_fixture& f) { f.first->command_state.assets.credits = 9.f; },
                 player_index(0)},
                {"a tier the domain lacks", [](start_research_fixture& f) { f.definition.tier = 3; }, player_index(0)},
                {"a negative tier", [](start_research_fixture& f) { f.definition.tier = -1; }, player_index(0)},
                {"completed already",
                 [](start_research_fixture& f) {
                     f.first->research.completed_research_subjects.push_back("test_research");
                 },
                 player_index(0)},
                {"prerequisites not met",
                 [](start_research_fixture& f) { f.definition.prerequisites.sets = {{"other_research"}}; },
                 player_index(0)},
                {"a lost player",
                 [](start_research_fixture& f) {
                     f.world.run_tick([&f](simulation_tick) { f.first->set_victory_state(f.world.sim, 0, false); });
                 },
                 player_index(0)},
            };
            for (const refusal_case& each : cases)
            {
                start_research_fixture fixture;
                research_subject& subject = fixture.add_subject();
                each.prepare(fixture);
                const asset_values assets = fixture.first->command_state.assets;
                fixture.start(subject, each.issuing_player);
                EXPECT_TRUE(fixture.first->command_state.research_queues[1].empty()) << each.situation;
                EXPECT_EQ(fixture.first->command_state.assets, assets) << each.situation;
                EXPECT_EQ(research_tier_statuses(*fixture.first, research_domain::military), "000") << each.situation;
            }

            // Prerequisites met by a subject being researched are enough.
            start_research_fixture fixture;
            research_subject& subject = fixture.add_subject();
            fixture.definition.prerequisites.sets = {{"other_research"}};
            fixture.first->research.researching_research_subjects.push_back("other_research");
            fixture.start(subject);
            EXPECT_EQ(fixture.first->command_state.research_queues[1], std::vector<entity_id>{subject.get_id()});
        }

        TEST(player_command_execute_test, phase_resonance_levels_cost_the_difference_of_their_point_costs)
        {
            // Point costs 1 to 5 for levels 0 to 4.
            player_command_fixture fixture;
            player* const resonant = fixture.world.add_player(2, "test_player_with_resonance");
            player_phase_resonance& resonance = resonant->phase_resonance;
            increase_player_phase_resonance_track_level_command raise;
            raise.track_type = player_phase_resonance_track_type::movement;
            const auto levels = [&resonance] { return resonance.get_current_track_levels(); };
            const auto run = [&](player_index issuing_player) { fixture.execute(raise, issuing_player); };

            run(player_index(2));
            EXPECT_TRUE(resonance.get_track_levels_stack().empty());
            resonance.total_acquired_points = 1;
            run(player_index(2));
            EXPECT_EQ(levels(), (phase_resonance_track_levels{no_phase_resonance_level, 0, no_phase_resonance_level}));
            // Level 1 costs 2 - 1 more, and the one point is spent.
            run(player_index(2));
            EXPECT_EQ(resonance.get_track_levels_stack().size(), 1u);
            resonance.total_acquired_points = 2;
            run(player_index(2));
            EXPECT_EQ(levels()[1], 1);
            // Up to level 4, the highest.
            resonance.total_acquired_points = 100;
            for (int i = 0; i < 5; ++i)
            {
                run(player_index(2));
            }
            EXPECT_EQ(levels()[1], 4);
            EXPECT_EQ(resonance.get_track_levels_stack().size(), 5u);

            // A track type outside the three, and a player without phase
            // resonance, change nothing.
            raise.track_type = static_cast<player_phase_resonance_track_type>(3);
            run(player_index(2));
            EXPECT_EQ(resonance.get_track_levels_stack().size(), 5u);
            raise.track_type = player_phase_resonance_track_type::combat;
            fixture.first->phase_resonance.total_acquired_points = 100;
            run(player_index(0));
            EXPECT_TRUE(fixture.first->phase_resonance.get_track_levels_stack().empty());
        }

        TEST(player_command_execute_test, a_home_planet_moves_to_an_owned_planet_for_its_price)
        {
            // The establish price is 50 credits and 10 metal.
            player_command_fixture fixture;
            player* const mover = fixture.world.add_player(2, "test_player_home_mover");
            unit* const well = fixture.world.place_gravity_well({});
            unit* const home = fixture.world.place_planet(well, {1'000.0, 0.0, 0.0});
            unit* const other = fixture.world.place_planet(well, {-1'000.0, 0.0, 0.0});
            unit* const foreign = fixture.world.place_planet(well, {0.0, 0.0, 1'000.0});
            fixture.world.run_tick([&](simulation_tick) {
                change_unit_owner_player(fixture.world.sim, *home, mover, false, true, true);
                change_unit_owner_player(fixture.world.sim, *other, mover, false, true, true);
                change_unit_owner_player(fixture.world.sim, *foreign, fixture.first, false, true, true);
            });
            mover->home_planet.set_home_planet(home);
            // The home-planet victory, on by default, keeps home planets where they are.
            const auto set_home_planet_victory = [&fixture](bool enabled) {
                simulation_options options = fixture.world.sim.get_options();
                options.bool_options[static_cast<std::size_t>(simulation_bool_option::home_planet_victory_enabled)] =
                    enabled;
                fixture.world.sim.set_options(options);
            };
            set_home_planet_victory(false);
            establish_home_planet_command establish;
            establish.planet_id = other->get_id();

            mover->command_state.assets = {49.f, 10.f, 0.f};
            fixture.execute(establish, player_index(2));
            EXPECT_EQ(mover->home_planet.get_home_planet(), home);
            mover->command_state.assets = {60.f, 10.f, 0.f};
            fixture.execute(establish, player_index(2));
            EXPECT_EQ(mover->home_planet.get_home_planet(), other);
            EXPECT_EQ(mover->command_state.assets, (asset_values{10.f, 0.f, 0.f}));

            // Again onto the home planet, onto another player's planet, or
            // with the home-planet victory on: refused.
            mover->command_state.assets = {100.f, 100.f, 0.f};
            fixture.execute(establish, player_index(2));
            establish.planet_id = foreign->get_id();
            fixture.execute(establish, player_index(2));
            EXPECT_EQ(mover->home_planet.get_home_planet(), other);
            EXPECT_EQ(mover->command_state.assets, (asset_values{100.f, 100.f, 0.f}));
            EXPECT_EQ(make_can_establish_home_planet_query(fixture.world.sim, *mover, *foreign).get_status(),
                      simulation_query_status_type::unit_is_not_owned_by_player);
            set_home_planet_victory(true);
            EXPECT_EQ(make_can_establish_home_planet_query(fixture.world.sim, *mover, *home).get_status(),
                      simulation_query_status_type::home_planet_cannot_be_changed_due_to_victory_condition);
        }

        TEST(player_command_execute_test, surrender_once_and_not_after_a_military_end)
        {
            player_command_fixture fixture;
            surrender_command surrender;
            fixture.execute(surrender);
            ASSERT_TRUE(fixture.first->get_victory_state().has_value());
            EXPECT_EQ(fixture.first->get_victory_state()->value, 0u);
            EXPECT_FALSE(fixture.first->get_victory_state()->won);

            player_command_fixture twin;
            twin.execute(surrender);
            twin.execute(surrender);
            fixture.world.run_tick({});
            EXPECT_EQ(twin.checksum(), fixture.checksum());

            // A player who won in battle cannot surrender.
            player_command_fixture winner;
            winner.world.run_tick([&](simulation_tick) { winner.first->set_victory_state(winner.world.sim, 0, true); });
            winner.execute(surrender);
            EXPECT_TRUE(winner.first->get_victory_state()->won);
        }

        TEST(player_command_execute_test, human_state_changes)
        {
            player_command_fixture fixture;
            set_player_human_state_command command;
            command.human_state = player_human_state::not_connected;
            fixture.execute(command);
            EXPECT_EQ(fixture.first->get_human_state(), player_human_state::not_connected);
            EXPECT_FALSE(fixture.first->ai.is_enabled());

            command.enable_ai_difficulty = player_ai_difficulty::hard;
            fixture.execute(command);
            EXPECT_TRUE(fixture.first->ai.is_enabled());
            EXPECT_EQ(fixture.first->ai.get_difficulty(), static_cast<u32>(player_ai_difficulty::hard));
            EXPECT_EQ(fixture.first->ai.get_behavior(), 1u);

            command.human_state = player_human_state::connected;
            command.name = u"Ann\u0007e of the forty-second star system!";
            fixture.execute(command);
            EXPECT_FALSE(fixture.first->ai.is_enabled());
            EXPECT_EQ(fixture.first->get_name(), u"Anne of the forty-second star sy");
        }

        TEST(player_command_execute_test, automation_switches_and_listener_hand_offs)
        {
            player_command_fixture fixture;
            toggle_is_player_automation_feature_enabled_command toggle;
            toggle.feature = player_automation_feature::auto_level_up_abilities;
            fixture.execute(toggle);
            EXPECT_TRUE(
                fixture.first->automation.is_feature_enabled(player_automation_feature::auto_level_up_abilities));
            fixture.execute(toggle);
            EXPECT_FALSE(
                fixture.first->automation.is_feature_enabled(player_automation_feature::auto_level_up_abilities));

            change_player_bookmark_command bookmark;
            bookmark.change.type = player_bookmark_change_type::remove;
            bookmark.change.page = 2;
            fixture.execute(bookmark, player_index(1));
            const simulation_sync_error sync_error{simulation_tick(40), player_index(0), player_index(1), {}, {}};
            std::unique_ptr<sync_error_detected_command> sync = make_sync_error_detected_command(sync_error);
            fixture.execute(*sync);
            EXPECT_EQ(fixture.world.listener.events_starting_with("bookmark_changed"),
                      std::vector<std::string>{"bookmark_changed 1 1 2"});
            EXPECT_EQ(fixture.world.listener.events_starting_with("sync_error"),
                      std::vector<std::string>{"sync_error 40 0 1"});
        }

        TEST(player_command_execute_test, control_groups_take_any_units_once_and_ignore_bad_indices)
        {
            player_command_fixture fixture;
            unit* const well = fixture.world.place_gravity_well({0.0, 0.0, 0.0});
            unit* const planet = fixture.world.place_planet(well, {3000.0, 0.0, 0.0});
            const auto& groups = fixture.first->control_groups.get_groups();

            change_player_control_group_command change;
            change.group_index = named_integral<u64>(3);
            change.unit_ids = {planet->get_id(), entity_id(9999), planet->get_id(), well->get_id()};
            fixture.execute(change);
            EXPECT_EQ(groups[3].units, (std::vector<unit*>{planet, well}));

            for (const named_integral<u64> bad : {named_integral<u64>(), named_integral<u64>(10)})
            {
                change.group_index = bad;
                change.unit_ids = {};
                fixture.execute(change);
                EXPECT_EQ(groups[3].units, (std::vector<unit*>{planet, well}));
            }

            change.group_index = named_integral<u64>(3);
            fixture.execute(change);
            EXPECT_TRUE(groups[3].units.empty());
        }

        // Commands naming nothing or carrying values out of range leave the
        // whole checksum as it was and trip no assertion or alert.
        TEST(player_command_execute_test, hostile_player_commands_change_nothing)
        {
            std::vector<std::pair<command_ptr, player_index>> commands;
            auto trade = std::make_unique<change_trade_export_points_command>();
            trade->asset_type = static_cast<asset_type>(3);
            trade->delta = 5;
            commands.emplace_back(std::move(trade), player_index(0));
            auto no_player = std::make_unique<change_trade_export_points_command>();
            no_player->delta = std::numeric_limits<i32>::min();
            commands.emplace_back(std::move(no_player), player_index(7));
            auto toggle = std::make_unique<toggle_is_player_automation_feature_enabled_command>();
            toggle->feature = static_cast<player_automation_feature>(6);
            commands.emplace_back(std::move(toggle), player_index(0));
            auto human = std::make_unique<set_player_human_state_command>();
            human->human_state = static_cast<player_human_state>(3);
            commands.emplace_back(std::move(human), player_index(0));
            auto difficulty = std::make_unique<set_player_human_state_command>();
            difficulty->human_state = player_human_state::not_connected;
            difficulty->enable_ai_difficulty = static_cast<player_ai_difficulty>(6);
            commands.emplace_back(std::move(difficulty), player_index(0));
            commands.emplace_back(std::make_unique<surrender_command>(), player_index());
            auto move = std::make_unique<move_research_command>();
            move->research_subject_id = entity_id(3);
            commands.emplace_back(std::move(move), player_index(0));
            auto acquire = std::make_unique<start_acquire_research_tier_command>();
            acquire->tier = named_integral<i32>(std::numeric_limits<i32>::max() - 1);
            commands.emplace_back(std::move(acquire), player_index(0));
            auto acquire_nobody = std::make_unique<start_acquire_research_tier_command>();
            acquire_nobody->tier = named_integral<i32>(0);
            commands.emplace_back(std::move(acquire_nobody), player_index(7));
            auto stop_tier = std::make_unique<stop_acquire_research_tier_command>();
            stop_tier->domain = static_cast<research_domain>(5);
            stop_tier->tier = named_integral<i32>(0);
            commands.emplace_back(std::move(stop_tier), player_index(0));
            auto start_research = std::make_unique<start_research_command>();
            start_research->research_subject_id = entity_id(3);
            commands.emplace_back(std::move(start_research), player_index(0));
            auto start_research_nobody = std::make_unique<start_research_command>();
            start_research_nobody->research_subject_id = entity_id(0);
            commands.emplace_back(std::move(start_research_nobody), player_index(7));
            auto resonance = std::make_unique<increase_player_phase_resonance_track_level_command>();
            resonance->track_type = static_cast<player_phase_resonance_track_type>(0x7FFFFFFF);
            commands.emplace_back(std::move(resonance), player_index(0));
            commands.emplace_back(std::make_unique<increase_player_phase_resonance_track_level_command>(),
                                  player_index(7));
            auto home = std::make_unique<establish_home_planet_command>();
            home->planet_id = entity_id(0);
            commands.emplace_back(std::move(home), player_index(0));
            commands.emplace_back(std::make_unique<establish_home_planet_command>(), player_index(7));
            auto stop_research = std::make_unique<stop_research_command>();
            stop_research->research_subject_id = entity_id(3);
            commands.emplace_back(std::move(stop_research), player_index(0));
            auto bookmark = std::make_unique<change_player_bookmark_command>();
            bookmark->change.type = static_cast<player_bookmark_change_type>(3);
            commands.emplace_back(std::move(bookmark), player_index(0));

            for (auto& [hostile_command, issuing_player] : commands)
            {
                handler_recorder recorder;
                player_command_fixture hostile;
                player_command_fixture quiet;
                hostile.execute(*hostile_command, issuing_player);
                quiet.world.run_tick({});
                const auto id = static_cast<u32>(hostile_command->get_command_id());
                EXPECT_EQ(hostile.checksum(), quiet.checksum()) << id;
                EXPECT_TRUE(hostile.world.listener.events_starting_with("bookmark").empty()) << id;
                EXPECT_TRUE(recorder.asserts().empty()) << id;
                EXPECT_TRUE(recorder.alerts().empty()) << id;
            }
        }
    } // namespace
} // namespace velk
