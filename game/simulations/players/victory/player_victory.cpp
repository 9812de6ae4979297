#include "game/simulations/players/victory/player_victory.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <array>
#include <cmath>
#include <vector>

namespace velk
{
    namespace
    {
        bool victory_is_in_play(const player& each)
        {
            return !each.get_victory_state().has_value();
        }

        bool victory_has_won(const player& each)
        {
            return each.get_victory_state().has_value() && each.get_victory_state()->won;
        }

        bool victory_has_planet_or_ruler_ship(const player& each)
        {
            return !each.units.get_planets().empty() || !each.units.get_alive_ruler_ships().empty();
        }

        // With the alliance-guard research completed, a player is kept in play
        // while another player it holds synergy with passes the test.
        template <typename AllyTest>
        bool victory_is_guarded_by_ally(const simulation& simulation, const player& each, AllyTest&& ally_test)
        {
            const player_definition* definition = each.get_definition();
            if (definition == nullptr ||
                each.research.get_completed_provides_victory_condition_alliance_guard_research_subject(*definition) ==
                    nullptr)
            {
                return false;
            }
            for (const player* other : simulation.get_players().get_all_players())
            {
                if (other != &each &&
                    each.alliances.has_alliance(player_alliance_type::synergy, other->get_player_index()) &&
                    ally_test(*other))
                {
                    return true;
                }
            }
            return false;
        }

        bool victory_has_home_planet_or_ruler_ship(const player& each)
        {
            return each.home_planet.get_home_planet() != nullptr || !each.units.get_alive_ruler_ships().empty();
        }

        // The playable players that take part: index below 10.
        std::vector<player*> victory_players(simulation& simulation)
        {
            std::vector<player*> players;
            for (player* each : simulation.get_players().get_playable_players())
            {
                if (each->get_player_index().has_value() && each->get_player_index().value() < playable_player_count)
                {
                    players.push_back(each);
                }
            }
            return players;
        }

        void victory_update_sharing_detection(simulation& simulation, player& changed)
        {
            for (player* sharing : changed.alliances.get_share_vision_players())
            {
                sharing->detection.update_all(simulation, true, true);
            }
        }

        void victory_win(simulation& simulation, player& winner, player_victory_type type)
        {
            winner.set_victory_state(simulation, static_cast<u32>(type), true);
            winner.set_option(simulation, player_option::unlimited_detection, true);
        }

        void victory_lose(simulation& simulation, player& loser, player_victory_type type)
        {
            loser.set_victory_state(simulation, static_cast<u32>(type), false);
            victory_update_sharing_detection(simulation, loser);
        }

        bool victory_is_game_over(const simulation& simulation)
        {
            return simulation.get_game_over_tick().has_value();
        }

        void victory_end_game(simulation& simulation)
        {
            if (!victory_is_game_over(simulation))
            {
                simulation.on_game_over();
            }
        }
    } // namespace

    bool has_player_lost(const simulation& simulation, const player& each, player_victory_type type)
    {
        if (type == player_victory_type::home_planet)
        {
            // Only a player that was given a home planet can lose it: until
            // the game start hands them out, no player is judged by it.
            return simulation.get_options().get(simulation_bool_option::home_planet_victory_enabled) &&
                   each.home_planet.has_had_home_planet() && !victory_has_home_planet_or_ruler_ship(each) &&
                   !victory_is_guarded_by_ally(simulation, each, victory_has_home_planet_or_ruler_ship);
        }
        if (type != player_victory_type::military)
        {
            return false;
        }
        switch (simulation.get_options().military_victory_type)
        {
        case military_victory_type::planets:
            return !victory_has_planet_or_ruler_ship(each) &&
                   !victory_is_guarded_by_ally(simulation, each, victory_has_planet_or_ruler_ship);
        case military_victory_type::planets_and_ships:
            return each.units.get_all_units().empty();
        default:
            return false;
        }
    }

    void update_player_losses(simulation& simulation)
    {
        const std::vector<player*> players = victory_players(simulation);
        struct loss
        {
            player_victory_type type = player_victory_type::military;
            bool lost = false;
        };
        std::vector<loss> losses(players.size());
        for (std::size_t i = 0; i < players.size(); ++i)
        {
            const player& each = *players[i];
            if (!victory_is_in_play(each))
            {
                losses[i] = {static_cast<player_victory_type>(each.get_victory_state()->value), true};
                continue;
            }
            for (const player_victory_type type : {player_victory_type::home_planet, player_victory_type::military})
            {
                if (has_player_lost(simulation, each, type))
                {
                    losses[i] = {type, true};
                    break;
                }
            }
        }
        // Statuses first, changes after: two players losing together never
        // receive each other's assets.
        for (std::size_t i = 0; i < players.size(); ++i)
        {
            player& loser = *players[i];
            if (!losses[i].lost || !victory_is_in_play(loser))
            {
                continue;
            }
            std::vector<player*> allies;
            for (std::size_t j = 0; j < players.size(); ++j)
            {
                if (j != i && !losses[j].lost &&
                    loser.alliances.has_alliance(player_alliance_type::synergy, players[j]->get_player_index()))
                {
                    allies.push_back(players[j]);
                }
            }
            victory_lose(simulation, loser, losses[i].type);
            if (!allies.empty())
            {
                asset_values& balances = loser.command_state.assets;
                const f32 count = static_cast<f32>(allies.size());
                for (player* ally : allies)
                {
                    ally->command_state.assets.credits += balances.credits / count;
                    ally->command_state.assets.metal += balances.metal / count;
                    ally->command_state.assets.crystal += balances.crystal / count;
                }
                balances = {};
            }
        }
    }

    void check_last_players_standing(simulation& simulation)
    {
        const std::vector<player*> players = victory_players(simulation);
        std::optional<player_victory_type> decided_type;
        std::vector<player*> remaining;
        std::vector<player*> left;
        for (player* each : players)
        {
            if (!victory_is_in_play(*each))
            {
                VELK_ASSERT(!each->get_victory_state()->won);
                decided_type = static_cast<player_victory_type>(each->get_victory_state()->value);
                continue;
            }
            if (each->get_human_state() != player_human_state::not_connected || each->ai.is_enabled())
            {
                remaining.push_back(each);
            }
            else
            {
                left.push_back(each);
            }
        }
        if (!remaining.empty())
        {
            const player_index team = remaining.front()->get_team_index();
            for (const player* each : remaining)
            {
                if (!team.has_value() ? remaining.size() != 1 : each->get_team_index() != team)
                {
                    return;
                }
            }
        }
        const player_victory_type type = decided_type.value_or(player_victory_type::military);
        for (player* winner : remaining)
        {
            victory_win(simulation, *winner, type);
        }
        for (player* loser : left)
        {
            victory_lose(simulation, *loser, type);
        }
        victory_end_game(simulation);
    }

    std::optional<player_colonization_leader> find_colonization_leader(const simulation& simulation)
    {
        const std::vector<player*>& players = simulation.get_players().get_playable_players();
        if (players.empty())
        {
            return std::nullopt;
        }
        player_colonization_leader leader;
        bool is_found = false;
        if (!players.front()->get_team_index().has_value())
        {
            for (const player* each : players)
            {
                const u64 count = each->units.get_planets().size();
                if (!is_found || count > leader.planet_count)
                {
                    leader = {each->get_player_index().raw_value(), std::nullopt, count};
                    is_found = true;
                }
            }
            return leader;
        }
        std::array<u64, playable_player_count> team_counts{};
        for (const player* each : players)
        {
            const player_index team = each->get_team_index();
            if (team.has_value() && team.value() < playable_player_count)
            {
                team_counts[team.value()] += each->units.get_planets().size();
            }
        }
        for (const player* each : players)
        {
            const player_index team = each->get_team_index();
            if (!team.has_value() || team.value() >= playable_player_count)
            {
                continue;
            }
            const u64 count = team_counts[team.value()];
            if (!is_found || count > leader.planet_count)
            {
                leader = {std::nullopt, team.value(), count};
                is_found = true;
            }
        }
        return is_found ? std::optional<player_colonization_leader>(leader) : std::nullopt;
    }

    u64 get_colonization_victory_planet_count(const simulation& simulation)
    {
        const f64 planets = static_cast<f64>(simulation.get_units()._planets.size());
        const f64 fraction = simulation.get_uniforms().player.colonization_victory_planet_count_percentage;
        return static_cast<u64>(std::ceil(planets * fraction));
    }

    void update_player_victory(simulation& simulation)
    {
        if (!victory_is_game_over(simulation))
        {
            update_player_losses(simulation);
            check_last_players_standing(simulation);
        }
        const std::vector<player*> players = victory_players(simulation);
        const simulation_options& options = simulation.get_options();
        if (!victory_is_game_over(simulation) && options.get(simulation_bool_option::colonization_victory_enabled))
        {
            const std::optional<player_colonization_leader> leader = find_colonization_leader(simulation);
            if (leader.has_value() && leader->planet_count >= get_colonization_victory_planet_count(simulation))
            {
                for (player* each : players)
                {
                    const bool is_winner = leader->player_index.has_value()
                                               ? each->get_player_index().raw_value() == *leader->player_index
                                               : each->get_team_index().raw_value() == *leader->team_index;
                    if (is_winner)
                    {
                        if (!victory_has_won(*each))
                        {
                            each->set_victory_state(simulation, static_cast<u32>(player_victory_type::colonization),
                                                    true);
                        }
                        each->set_option(simulation, player_option::unlimited_detection, true);
                    }
                    else if (victory_is_in_play(*each))
                    {
                        victory_lose(simulation, *each, player_victory_type::colonization);
                    }
                }
                victory_end_game(simulation);
            }
        }
        if (!victory_is_game_over(simulation))
        {
            std::vector<player*> standing;
            for (player* each : players)
            {
                if (victory_is_in_play(*each) || victory_has_won(*each))
                {
                    standing.push_back(each);
                }
            }
            bool is_everyone_allied = true;
            for (const player* p : standing)
            {
                for (const player* q : standing)
                {
                    if (p != q && !p->alliances.has_alliance(player_alliance_type::synergy, q->get_player_index()))
                    {
                        is_everyone_allied = false;
                    }
                }
            }
            if (is_everyone_allied && !standing.empty())
            {
                for (player* each : standing)
                {
                    victory_win(simulation, *each, player_victory_type::diplomatic);
                }
                victory_end_game(simulation);
            }
        }
        if (options.get(simulation_bool_option::player_lost_unlimited_detection))
        {
            for (player* each : players)
            {
                if (!each->has_lost())
                {
                    continue;
                }
                bool has_standing_teammate = false;
                for (const player* other : players)
                {
                    has_standing_teammate =
                        has_standing_teammate ||
                        (each->get_team_index().has_value() && other->get_team_index() == each->get_team_index() &&
                         (victory_is_in_play(*other) || victory_has_won(*other)));
                }
                if (!has_standing_teammate)
                {
                    each->set_option(simulation, player_option::unlimited_detection, true);
                }
            }
        }
    }
} // namespace velk
