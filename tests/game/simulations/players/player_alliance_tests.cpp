#include "game/simulations/players/player_alliances.h"

#include "engine/utility/checksum.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        constexpr player_alliance_type alliance_test_types[] = {
            player_alliance_type::cease_fire, player_alliance_type::share_vision, player_alliance_type::synergy};

        void make_all_alliances(simulation& sim, player& a, player& b)
        {
            for (const player_alliance_type type : alliance_test_types)
            {
                make_player_alliance(sim, a, b, type);
            }
        }

        std::vector<bool> alliance_flags(const player& a, const player& b)
        {
            std::vector<bool> flags;
            for (const player_alliance_type type : alliance_test_types)
            {
                const bool held = a.alliances.has_alliance(type, b.get_player_index());
                EXPECT_EQ(held, b.alliances.has_alliance(type, a.get_player_index())) << to_string(type);
                flags.push_back(held);
            }
            return flags;
        }

        // Sets the uniforms' longest lock for the test and puts it back after.
        struct alliance_lock_maximum
        {
            alliance_lock_maximum(simulation& sim, f32 seconds)
                : _value(sim.get_uniforms().player.alliance.max_alliance_lock_duration), _previous(_value)
            {
                _value = seconds;
            }
            ~alliance_lock_maximum() { _value = _previous; }

            f32& _value;
            f32 _previous;
        };

        TEST(player_alliances_test, made_alliances_answer_the_relationship_queries_and_tell_the_listener)
        {
            test_world world;
            // A table not set up holds nothing.
            const player_alliances empty;
            EXPECT_FALSE(empty.has_alliance(player_alliance_type::cease_fire, u16{0}));
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            player* const c = world.add_player(2);
            EXPECT_FALSE(a->alliances.has_alliance(player_alliance_type::cease_fire, u16{1}));
            EXPECT_FALSE(a->alliances.has_alliance(player_alliance_type::cease_fire, u16{500}));
            world.listener.clear();

            make_player_alliance(world.sim, *a, *b, player_alliance_type::cease_fire);
            make_player_alliance(world.sim, *a, *c, player_alliance_type::synergy);
            make_player_alliance(world.sim, *a, *b, player_alliance_type::share_vision);
            EXPECT_EQ(
                world.listener.events_starting_with("alliance_changed"),
                (std::vector<std::string>{"alliance_changed 0 1 cease_fire true", "alliance_changed 0 2 synergy true",
                                          "alliance_changed 0 1 share_vision true"}));
            EXPECT_EQ(a->alliances.get_share_vision_players(), std::vector<player*>{b});
            EXPECT_EQ(b->alliances.get_share_vision_players(), std::vector<player*>{a});
            EXPECT_EQ(a->alliances.get_states()[1].type_states[0].start_tick, world.sim.get_current_tick());

            EXPECT_EQ(a->get_alliance_relationship(world.sim, player_index(0)), player_alliance_relationship::self);
            EXPECT_EQ(a->get_alliance_relationship(world.sim, player_index(1)), player_alliance_relationship::ally);
            // Synergy without a cease fire is still an enemy.
            EXPECT_EQ(a->get_alliance_relationship(world.sim, player_index(2)), player_alliance_relationship::enemy);
            EXPECT_EQ(a->get_alliance_relationship(world.sim, player_index(7)), player_alliance_relationship::none);
            EXPECT_EQ(a->get_alliance_relationship(world.sim, player_index()), player_alliance_relationship::none);
            EXPECT_TRUE(a->has_synergy_with(world.sim, player_index(0)));
            EXPECT_TRUE(a->has_synergy_with(world.sim, player_index(2)));
            EXPECT_FALSE(a->has_synergy_with(world.sim, player_index(1)));
            EXPECT_FALSE(a->has_synergy_with(world.sim, player_index(9)));
            EXPECT_EQ(a->alliances.get_allied_player_count(world.sim, player_alliance_type::cease_fire), 1u);
            EXPECT_EQ(c->alliances.get_allied_player_count(world.sim, player_alliance_type::synergy), 1u);
        }

        TEST(player_alliances_test, breaking_cease_fire_breaks_the_others_unless_they_cannot_be_broken)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            make_all_alliances(world.sim, *a, *b);

            // Synergy alone leaves the rest.
            EXPECT_EQ(a->alliances.break_alliance_if_allowed(world.sim, player_alliance_type::synergy, *b, false),
                      simulation_query_status_type::ok);
            EXPECT_EQ(alliance_flags(*a, *b), (std::vector<bool>{true, true, false}));

            world.listener.clear();
            EXPECT_EQ(b->alliances.break_alliance_if_allowed(world.sim, player_alliance_type::cease_fire, *a, false),
                      simulation_query_status_type::ok);
            EXPECT_EQ(alliance_flags(*a, *b), (std::vector<bool>{false, false, false}));
            EXPECT_EQ(world.listener.events_starting_with("alliance_changed"),
                      (std::vector<std::string>{"alliance_changed 1 0 cease_fire false",
                                                "alliance_changed 1 0 share_vision false"}));
            EXPECT_TRUE(a->alliances.get_share_vision_players().empty());
            // The start tick stays when a type is cleared.
            EXPECT_EQ(a->alliances.get_states()[1].type_states[0].start_tick, world.sim.get_current_tick());

            // A lock without an end keeps share_vision and synergy when the
            // cease fire is broken by force.
            make_all_alliances(world.sim, *a, *b);
            a->alliances.set_lock_state(*b, {world.sim.get_current_tick(), simulation_tick()});
            b->alliances.set_lock_state(*a, {world.sim.get_current_tick(), simulation_tick()});
            a->alliances.break_alliance(world.sim, player_alliance_type::cease_fire, *b);
            EXPECT_EQ(alliance_flags(*a, *b), (std::vector<bool>{false, true, true}));
        }

        TEST(player_alliances_test, break_query_statuses_in_their_order)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const mate = world.add_player(1);
            player* const other = world.add_player(2);
            a->set_team_index(player_index(4));
            mate->set_team_index(player_index(4));
            world.run_ticks(3);
            const u32 now = world.sim.get_current_tick().value();
            const auto query = [&](const player& target, bool ignore_timed_lock) {
                return can_break_alliance_query(*a, world.sim, player_alliance_type::cease_fire, target,
                                                ignore_timed_lock);
            };
            EXPECT_EQ(query(*a, false), simulation_query_status_type::alliance_cannot_be_broken_when_self);
            // Teammates hold no alliance and no lock here, and still never break.
            EXPECT_EQ(query(*mate, false),
                      simulation_query_status_type::alliance_cannot_be_broken_when_permanently_allied);
            EXPECT_EQ(query(*other, false), simulation_query_status_type::alliance_cannot_be_broken_when_not_allied);

            make_player_alliance(world.sim, *a, *other, player_alliance_type::cease_fire);
            a->alliances.set_lock_state(*other, {simulation_tick(now), simulation_tick(now + 1)});
            EXPECT_EQ(query(*other, false), simulation_query_status_type::alliance_cannot_be_broken_when_locked);
            EXPECT_EQ(query(*other, true), simulation_query_status_type::ok);
            a->alliances.set_lock_state(*other, {simulation_tick(now), simulation_tick(now)});
            EXPECT_EQ(query(*other, false), simulation_query_status_type::ok);
            a->alliances.set_lock_state(*other, {simulation_tick(now), simulation_tick()});
            EXPECT_EQ(query(*other, true), simulation_query_status_type::alliance_cannot_be_broken_when_locked);
            // A player that lost no longer holds its locks.
            other->set_victory_state(world.sim, 0, false);
            EXPECT_EQ(query(*other, false), simulation_query_status_type::ok);
        }

        TEST(player_alliances_test, locks_add_whole_ticks_within_the_maximum)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            const alliance_lock_maximum maximum(world.sim, 900.f);
            world.run_ticks(5);
            const u32 now = world.sim.get_current_tick().value();

            struct lock_case
            {
                const char* name;
                std::optional<u32> ticks_left; // none: a lock that ended a tick ago
                f32 seconds;
                bool clamp;
                u32 expected_end;
            };
            const lock_case cases[] = {
                {"600 s under 900 with 400 left adds 500", 40'000, 600.f, true, now + 40'000 + 50'000},
                {"1000 s left adds nothing", 100'000, 600.f, true, now + 100'000},
                {"2.5 s unclamped", std::nullopt, 2.5f, false, now + 250},
                {"0.004 s still one tick", std::nullopt, 0.004f, false, now + 1},
                {"a lock ending now extends from its end", 0, 2.5f, true, now + 250},
            };
            for (const lock_case& each : cases)
            {
                SCOPED_TRACE(each.name);
                player_alliance_lock_state before{simulation_tick(now), simulation_tick(now)};
                if (each.ticks_left.has_value())
                {
                    before.end_tick = simulation_tick(now + *each.ticks_left);
                }
                a->alliances.set_lock_state(*b, before);
                b->alliances.set_lock_state(*a, before);
                if (!each.ticks_left.has_value())
                {
                    a->alliances.set_lock_state(*b, {simulation_tick(now - 2), simulation_tick(now - 1)});
                }
                set_player_alliance_lock(world.sim, *a, *b, each.seconds, each.clamp);
                const player_alliance_lock_state expected{simulation_tick(now), simulation_tick(each.expected_end)};
                EXPECT_EQ(a->alliances.get_lock_state(*b), expected);
                EXPECT_EQ(b->alliances.get_lock_state(*a), expected);
            }
            EXPECT_EQ(a->alliances.get_lock_seconds_left(world.sim, *b), 2.5f);

            // A lock without an end never changes.
            const player_alliance_lock_state endless{simulation_tick(now), simulation_tick()};
            a->alliances.set_lock_state(*b, endless);
            set_player_alliance_lock(world.sim, *a, *b, 10.f, false);
            EXPECT_EQ(b->alliances.get_lock_state(*a), endless);
            EXPECT_EQ(a->alliances.get_lock_seconds_left(world.sim, *b), std::nullopt);
        }

        TEST(player_alliances_test, the_wells_count_allies_as_friends_until_the_cease_fire_breaks)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            world.create_unit("test_ship", galaxy.b, a);
            unit* const theirs = world.create_unit("test_ship", galaxy.b, b);
            const gravity_well_player_data& record =
                *galaxy.b->get_gravity_well_data()->get_player_data(a->get_player_index());
            EXPECT_EQ(record.get_attackable_enemy_units(), std::vector<unit*>{theirs});

            make_player_alliance(world.sim, *a, *b, player_alliance_type::cease_fire);
            EXPECT_TRUE(record.get_attackable_enemy_units().empty());
            EXPECT_EQ(record.get_attackable_friendly_units().size(), 2u);

            break_alliance_command breaking;
            breaking.other_player_index = a->get_player_index();
            breaking.execute(world.sim, b->get_player_index());
            EXPECT_EQ(record.get_attackable_enemy_units(), std::vector<unit*>{theirs});
        }

        TEST(player_alliances_test, the_well_owner_is_the_planet_owner_the_unit_last_saw)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {3000.0, 0.0, 0.0});
            change_unit_owner_player(world.sim, *planet, b, false, true, true);
            unit* const ship = world.create_unit("test_ship", well, a);
            unit* const stray = world.create_unit("test_ship", well);
            const auto relationship = [&](const unit& subject) {
                return get_alliance_relationship_with_gravity_well_owner(world.sim, subject, *well);
            };
            // Never detected: nothing is known of the owner. (The owner
            // change above already showed the planet to every detecting
            // player, so the record is emptied by hand.)
            planet_player_data& seen_by_a =
                *planet->get_planet_data()->get_player_data_for_write(a->get_player_index());
            seen_by_a.last_detected_tick = simulation_tick{};
            EXPECT_EQ(relationship(*ship), player_alliance_relationship::none);
            seen_by_a.update_last_detected(world.sim, *a, *planet);
            EXPECT_EQ(relationship(*ship), player_alliance_relationship::enemy);
            make_player_alliance(world.sim, *a, *b, player_alliance_type::cease_fire);
            EXPECT_EQ(relationship(*ship), player_alliance_relationship::ally);
            EXPECT_EQ(relationship(*stray), player_alliance_relationship::none);
            // The owner as last seen counts, not the one now.
            change_unit_owner_player(world.sim, *planet, a, false, true, true);
            seen_by_a.last_detected_data.owner_player_index = b->get_player_index();
            EXPECT_EQ(relationship(*ship), player_alliance_relationship::ally);
            seen_by_a.update_last_detected(world.sim, *a, *planet);
            EXPECT_EQ(relationship(*ship), player_alliance_relationship::self);
        }

        TEST(player_alliances_test, the_break_command_refuses_locks_teammates_and_unknown_players)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            make_all_alliances(world.sim, *a, *b);
            set_player_alliance_lock(world.sim, *a, *b, 1.f, false);
            break_alliance_command breaking;
            for (const player_index target : {player_index(), player_index(9), player_index(600), player_index(0)})
            {
                breaking.other_player_index = target;
                breaking.execute(world.sim, player_index(0));
            }
            breaking.other_player_index = player_index(1);
            breaking.execute(world.sim, player_index());
            // Locked: nothing breaks, share_vision and synergy included.
            breaking.execute(world.sim, player_index(0));
            EXPECT_EQ(alliance_flags(*a, *b), (std::vector<bool>{true, true, true}));
            world.run_ticks(101);
            breaking.execute(world.sim, player_index(0));
            EXPECT_EQ(alliance_flags(*a, *b), (std::vector<bool>{false, false, false}));
        }

        TEST(player_alliances_test, checksum_worked_by_hand)
        {
            test_world world;
            player* const a = world.add_player(0);
            player* const b = world.add_player(1);
            // Two states (indices 0 and 1) of the table of ten.
            const u32 empty_type = checksum_term(0u + simulation_tick().raw_value());
            const u32 empty_state = empty_type * 1 + empty_type * 2 + empty_type * 3;
            u32 states = 0;
            for (u32 i = 1; i <= 10; ++i)
            {
                states += empty_state * i;
            }
            u32 committed = 0;
            for (u32 i = 1; i <= 10; ++i)
            {
                // The zero assets' checksum, and no exotics counting 1.
                committed += make_checksum_asset_values(asset_values{}) * i + 1u * i;
            }
            EXPECT_EQ(a->alliances.make_checksum(), states + committed);

            make_player_alliance(world.sim, *a, *b, player_alliance_type::share_vision);
            set_player_alliance_lock(world.sim, *a, *b, 0.01f, false);
            const u32 now = world.sim.get_current_tick().raw_value();
            const u32 allied_state = empty_type * 1 + (1u + now) * 2 + empty_type * 3 + now + (now + 1);
            const u32 expected = states - empty_state * 2 + allied_state * 2 + committed + b->get_id().raw_value();
            EXPECT_EQ(a->alliances.make_checksum(), expected);
        }
    } // namespace
} // namespace velk
