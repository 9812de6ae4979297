#include "game/simulations/players/victory/player_victory.h"

#include "game/simulations/players/victory/player_victory_gui_definition.h"

#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::test_world_options;

        struct victory_test_world
        {
            explicit victory_test_world(const test_world_options& options = {}) : world(options)
            {
                well = world.place_gravity_well({});
            }

            player* add(u16 index, bool with_planet, player_index team = {},
                        std::string_view definition = "test_player")
            {
                player* added = world.add_player(index, definition);
                added->set_team_index(team);
                added->command_state.assets = {90.f, 30.f, 0.f};
                if (with_planet)
                {
                    unit* planet = world.place_planet(well, {3000.0 + 1000.0 * index, 0.0, 0.0});
                    change_unit_owner_player(world.sim, *planet, added, false, true, true);
                }
                return added;
            }

            // (type, won) of each player, none while in play.
            static std::optional<std::pair<player_victory_type, bool>> state(const player& each)
            {
                if (!each.get_victory_state().has_value())
                {
                    return std::nullopt;
                }
                return std::pair{static_cast<player_victory_type>(each.get_victory_state()->value),
                                 each.get_victory_state()->won};
            }

            test_world world;
            unit* well = nullptr;
        };

        using victory_result = std::optional<std::pair<player_victory_type, bool>>;
        const victory_result victory_in_play = std::nullopt;

        TEST(player_victory_test, a_player_without_planets_loses_and_its_synergy_allies_share_its_assets)
        {
            victory_test_world t;
            player* a = t.add(0, true);
            player* b = t.add(1, true);
            player* c = t.add(2, false);
            player* d = t.add(3, false);
            make_player_alliance(t.world.sim, *c, *a, player_alliance_type::synergy);
            make_player_alliance(t.world.sim, *c, *b, player_alliance_type::synergy);
            // d loses in the same step: it receives nothing from c.
            make_player_alliance(t.world.sim, *c, *d, player_alliance_type::synergy);
            update_player_victory(t.world.sim);
            EXPECT_EQ(victory_test_world::state(*c), victory_result({player_victory_type::military, false}));
            EXPECT_EQ(victory_test_world::state(*d), victory_result({player_victory_type::military, false}));
            EXPECT_EQ(a->command_state.assets, (asset_values{135.f, 45.f, 0.f}));
            EXPECT_EQ(b->command_state.assets, (asset_values{135.f, 45.f, 0.f}));
            EXPECT_EQ(c->command_state.assets, asset_values{});
            // d had no ally left in play: it keeps its assets.
            EXPECT_EQ(d->command_state.assets, (asset_values{90.f, 30.f, 0.f}));
            // Two players without a team remain: the game goes on.
            EXPECT_EQ(victory_test_world::state(*a), victory_in_play);
            EXPECT_FALSE(t.world.sim.get_game_over_tick().has_value());
            // Losers see everything once nobody of their team stands.
            EXPECT_TRUE(c->options.is_enabled(player_option::unlimited_detection));
            EXPECT_FALSE(a->options.is_enabled(player_option::unlimited_detection));

            // Synergy both ways between everyone left: a diplomatic victory.
            make_player_alliance(t.world.sim, *a, *b, player_alliance_type::synergy);
            update_player_victory(t.world.sim);
            EXPECT_EQ(victory_test_world::state(*a), victory_result({player_victory_type::diplomatic, true}));
            EXPECT_EQ(victory_test_world::state(*b), victory_result({player_victory_type::diplomatic, true}));
            EXPECT_TRUE(t.world.sim.get_game_over_tick().has_value());
        }

        TEST(player_victory_test, the_last_team_standing_wins_and_its_lost_member_keeps_its_vision_off)
        {
            victory_test_world t;
            player* a = t.add(0, true, player_index(1));
            player* b = t.add(1, false, player_index(1));
            player* c = t.add(2, true, player_index(2));
            player* d = t.add(3, true, player_index(1));
            update_player_victory(t.world.sim);
            EXPECT_EQ(victory_test_world::state(*b), victory_result({player_victory_type::military, false}));
            // Its team still stands: no unlimited vision yet.
            EXPECT_FALSE(b->options.is_enabled(player_option::unlimited_detection));
            EXPECT_FALSE(t.world.sim.get_game_over_tick().has_value());

            c->set_victory_state(t.world.sim, static_cast<u32>(player_victory_type::military), false);
            update_player_victory(t.world.sim);
            EXPECT_EQ(victory_test_world::state(*a), victory_result({player_victory_type::military, true}));
            EXPECT_EQ(victory_test_world::state(*d), victory_result({player_victory_type::military, true}));
            EXPECT_TRUE(t.world.sim.get_game_over_tick().has_value());
            EXPECT_TRUE(c->options.is_enabled(player_option::unlimited_detection));
        }

        TEST(player_victory_test, military_kinds_and_disconnected_players)
        {
            {
                test_world_options options;
                options.options.military_victory_type = military_victory_type::planets_and_ships;
                victory_test_world t(options);
                player* a = t.add(0, false);
                player* b = t.add(1, false);
                player* c = t.add(2, false);
                t.world.create_unit("test_ship", t.well, a);
                t.world.create_unit("test_ship", t.well, b);
                update_player_victory(t.world.sim);
                EXPECT_EQ(victory_test_world::state(*a), victory_in_play);
                EXPECT_EQ(victory_test_world::state(*c), victory_result({player_victory_type::military, false}));
            }
            {
                test_world_options options;
                options.options.military_victory_type = military_victory_type::none;
                victory_test_world t(options);
                player* a = t.add(0, false);
                player* b = t.add(1, false);
                // A human who left without a computer player does not remain.
                b->set_human_state(player_human_state::not_connected);
                update_player_victory(t.world.sim);
                EXPECT_EQ(victory_test_world::state(*a), victory_result({player_victory_type::military, true}));
                EXPECT_EQ(victory_test_world::state(*b), victory_result({player_victory_type::military, false}));
            }
        }

        TEST(player_victory_test, only_a_player_given_a_home_planet_loses_with_it)
        {
            for (const bool is_enabled : {true, false})
            {
                test_world_options options;
                options.options.military_victory_type = military_victory_type::none;
                options.options
                    .bool_options[static_cast<std::size_t>(simulation_bool_option::home_planet_victory_enabled)] =
                    is_enabled;
                victory_test_world t(options);
                player* a = t.add(0, true);
                player* b = t.add(1, true);
                player* c = t.add(2, true);
                // a keeps its home planet; b loses it; c never had one.
                a->home_planet.set_home_planet(a->units.get_planets().front());
                unit* const lost = b->units.get_planets().front();
                b->home_planet.set_home_planet(lost);
                change_unit_owner_player(t.world.sim, *lost, nullptr, false, true, true);
                EXPECT_EQ(b->home_planet.get_home_planet(), nullptr);
                EXPECT_TRUE(b->home_planet.has_had_home_planet());
                update_player_victory(t.world.sim);
                EXPECT_EQ(victory_test_world::state(*a), victory_in_play) << is_enabled;
                EXPECT_EQ(victory_test_world::state(*b),
                          is_enabled ? victory_result({player_victory_type::home_planet, false}) : victory_in_play);
                EXPECT_EQ(victory_test_world::state(*c), victory_in_play) << is_enabled;
            }
        }

        TEST(player_victory_test, colonization_goes_to_the_first_leader_at_the_threshold)
        {
            test_world_options options;
            options.options
                .bool_options[static_cast<std::size_t>(simulation_bool_option::colonization_victory_enabled)] = true;
            victory_test_world t(options);
            f32& percentage = test_world_data::get().uniforms().player.colonization_victory_planet_count_percentage;
            const f32 previous = percentage;
            percentage = 0.5f;
            player* a = t.add(0, true);
            player* b = t.add(1, true);
            EXPECT_EQ(get_colonization_victory_planet_count(t.world.sim), 1u);
            const std::optional<player_colonization_leader> leader = find_colonization_leader(t.world.sim);
            ASSERT_TRUE(leader.has_value());
            EXPECT_EQ(leader->player_index, std::optional<u16>(0));
            update_player_victory(t.world.sim);
            EXPECT_EQ(victory_test_world::state(*a), victory_result({player_victory_type::colonization, true}));
            EXPECT_EQ(victory_test_world::state(*b), victory_result({player_victory_type::colonization, false}));
            percentage = previous;
        }

        TEST(player_victory_test, the_alliance_guard_keeps_a_player_in_play_while_a_synergy_ally_stands)
        {
            struct guard_case
            {
                const char* name;
                military_victory_type military;
                bool is_home_planet_victory_enabled;
                bool is_guard_completed;
                player_alliance_type alliance;
                bool does_ally_keep_home_planet;
                victory_result expected;
            };
            const victory_result lost_military({player_victory_type::military, false});
            const victory_result lost_home_planet({player_victory_type::home_planet, false});
            const auto planets = military_victory_type::planets;
            const auto synergy = player_alliance_type::synergy;
            const guard_case cases[] = {
                {"guarded", planets, false, true, synergy, false, victory_in_play},
                {"guard not completed", planets, false, false, synergy, false, lost_military},
                {"cease fire is no guard", planets, false, true, player_alliance_type::cease_fire, false,
                 lost_military},
                {"no guard against losing every unit", military_victory_type::planets_and_ships, false, true, synergy,
                 false, lost_military},
                {"home planet guarded", military_victory_type::none, true, true, synergy, true, victory_in_play},
                {"the ally's planet is no home planet", military_victory_type::none, true, true, synergy, false,
                 lost_home_planet},
                {"home planet guard not completed", military_victory_type::none, true, false, synergy, true,
                 lost_home_planet},
            };
            for (const guard_case& each : cases)
            {
                test_world_options options;
                options.options.military_victory_type = each.military;
                options.options
                    .bool_options[static_cast<std::size_t>(simulation_bool_option::home_planet_victory_enabled)] =
                    each.is_home_planet_victory_enabled;
                victory_test_world t(options);
                // a lost its home planet, its only planet; b is a's ally; c an
                // enemy, so that the game goes on.
                player* a = t.add(0, true, {}, "test_player_guarded");
                player* b = t.add(1, true);
                t.add(2, true);
                unit* const lost = a->units.get_planets().front();
                a->home_planet.set_home_planet(lost);
                change_unit_owner_player(t.world.sim, *lost, nullptr, false, true, true);
                if (each.does_ally_keep_home_planet)
                {
                    b->home_planet.set_home_planet(b->units.get_planets().front());
                }
                a->research.completed_research_subjects.push_back("research_subject_default");
                if (each.is_guard_completed)
                {
                    a->research.completed_research_subjects.push_back("test_alliance_guard_research");
                }
                make_player_alliance(t.world.sim, *a, *b, each.alliance);
                update_player_victory(t.world.sim);
                EXPECT_EQ(victory_test_world::state(*a), each.expected) << each.name;
            }
        }

        TEST(player_victory_test, every_victory_dialog_list_needs_an_entry)
        {
            player_victory_gui_definition gui;
            player_victory_type_gui_definition& military = gui.types[0];
            military.won_pictures.resize(1);
            military.won_texts.resize(2);
            military.lost_pictures.resize(1);
            military.lost_texts.resize(1);
            gui.types[1].lost_pictures.resize(1);
            const std::vector<std::string> home_planet = {"'won_pictures' must be > 0", "'won_texts' must be > 0",
                                                          "'lost_texts' must be > 0"};
            const std::vector<std::string> empty = {"'won_pictures' must be > 0", "'won_texts' must be > 0",
                                                    "'lost_pictures' must be > 0", "'lost_texts' must be > 0"};
            std::vector<std::string> expected = home_planet;
            expected.insert(expected.end(), empty.begin(), empty.end());
            expected.insert(expected.end(), empty.begin(), empty.end());
            EXPECT_EQ(validate_player_victory_gui_definition(gui), expected);
        }
    } // namespace
} // namespace velk
