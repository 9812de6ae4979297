#include "game/simulations/commands/economy_commands.h"

#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/ability_use.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/phase_resonance/player_phase_resonance_levels.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/players/territory/player_home_planet_establish.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velk
{
    namespace
    {
        // The command's target: none without an id; a named unit must exist
        // and be a valid destination, else the command does nothing.
        bool find_economy_command_target(simulation& simulation, entity_id target_id, unit*& target)
        {
            target = nullptr;
            if (!target_id.has_value())
            {
                return true;
            }
            target = simulation.get_units().find_unit(target_id);
            return target != nullptr && is_valid_command_destination_unit(*target);
        }
    } // namespace

    // What the commands do when they execute, kept apart from their fields.
    // The NPC auctions and reputations and unity abilities' use act through owners that come with the NPCs and the
    // players; until then those bodies change nothing.

    void change_npc_auction_influence_points_bid_command::execute(simulation& simulation, player_index issuing_player)
    {
        // Only the ten playable players hold bid places.
        player* const bidder = find_command_player(simulation, issuing_player);
        player* const npc = find_command_player(simulation, npc_player_index);
        if (bidder == nullptr || !is_playable_player_index(issuing_player) || npc == nullptr || !npc->is_npc())
        {
            return;
        }
        npc->npc_state.try_change_auction_bid(simulation, *bidder, delta);
    }

    void establish_home_planet_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const owner = find_command_player(simulation, issuing_player);
        unit* const planet = get_commanded_unit(simulation, planet_id, issuing_player);
        if (owner != nullptr && planet != nullptr && planet->is_planet())
        {
            establish_home_planet(simulation, *owner, *planet);
        }
    }

    namespace
    {
        // The market NPC of metal or crystal for a trade of the amount; none
        // for any other asset type, an amount that is not finite or not
        // above 0, or a market no NPC runs.
        player* economy_command_asset_market_npc(const simulation& simulation, asset_type type, f32 amount)
        {
            if (!(std::isfinite(amount) && amount > 0.f))
            {
                return nullptr;
            }
            if (type != asset_type::metal && type != asset_type::crystal)
            {
                return nullptr;
            }
            player* npc = simulation.get_players().get_market_npc_player(
                type == asset_type::metal ? npc_market_type::metal : npc_market_type::crystal);
            return npc != nullptr && npc->is_npc() ? npc : nullptr;
        }
    } // namespace

    void buy_npc_market_asset_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const buyer = find_command_player(simulation, issuing_player);
        player* const npc = economy_command_asset_market_npc(simulation, asset_type, asset_amount);
        if (buyer != nullptr && npc != nullptr)
        {
            npc->npc_state.try_buy_npc_market_asset(simulation, *npc, *buyer, asset_type, asset_amount);
        }
    }

    void sell_npc_market_asset_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const seller = find_command_player(simulation, issuing_player);
        player* const npc = economy_command_asset_market_npc(simulation, asset_type, asset_amount);
        if (seller != nullptr && npc != nullptr)
        {
            npc->npc_state.try_sell_npc_market_asset(simulation, *npc, *seller, asset_type, asset_amount);
        }
    }

    void sell_npc_market_exotic_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const seller = find_command_player(simulation, issuing_player);
        player* const npc = simulation.get_players().get_market_npc_player(npc_market_type::exotic);
        if (seller == nullptr || npc == nullptr || !npc->is_npc())
        {
            return;
        }
        const npc_market_exotic_sell_query query =
            npc->npc_state.make_can_sell_npc_market_exotic_query(simulation, *npc, seller, exotic_type_index);
        if (!query.get_status().is_ok())
        {
            return;
        }
        consume_player_exotics(*seller, query.exotics_check.counts);
        give_player_assets(*seller, {query.credits_offered, 0.f, 0.f});
        seller->statistics.add(player_statistic_type::credits_received_from_npc_market, query.credits_offered);
        seller->statistics.add(player_statistic_type::npc_market_exotic_sold, 1.f);
    }

    void change_trade_export_points_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (player* trading = find_command_player(simulation, issuing_player))
        {
            // The delta widens to 64 bits: -2^31 cannot overflow.
            change_trade_export_points(trading->command_state, asset_type, static_cast<i64>(delta));
        }
    }

    void increase_player_phase_resonance_track_level_command::execute(simulation& simulation,
                                                                      player_index issuing_player)
    {
        if (player* const raising = find_command_player(simulation, issuing_player))
        {
            const std::optional<player_phase_resonance_definition>& definition =
                raising->get_definition()->phase_resonance;
            // The query refuses a track type outside the three.
            increase_phase_resonance_track_level(raising->phase_resonance,
                                                 definition.has_value() ? &*definition : nullptr, track_type);
        }
    }

    void use_npc_reputation_reward_command::execute(simulation& simulation, player_index issuing_player)
    {
        unit* target = nullptr;
        if (find_command_player(simulation, issuing_player) == nullptr ||
            !find_economy_command_target(simulation, target_id, target))
        {
            return;
        }
        player* const npc = simulation.get_players().get_player(npc_player_index);
        if (npc == nullptr || !npc->is_npc())
        {
            return;
        }
        npc_reputation_reward* const reward = npc->npc_state.find_reputation_reward(issuing_player, reward_index);
        if (reward == nullptr)
        {
            return;
        }
        npc_reputation_reward_can_use_query query;
        switch (reward->get_reward_targeting_type())
        {
        case action_targeting_type::untargeted:
            query = reward->can_use_untargeted(simulation);
            break;
        case action_targeting_type::unit_targeted:
        case action_targeting_type::position_targeted:
        case action_targeting_type::line_targeted:
            // A targeted reward needs its target unit.
            if (target == nullptr)
            {
                return;
            }
            query = reward->can_use_unit_targeted(simulation, target);
            break;
        default:
            return;
        }
        if (query.is_ok())
        {
            reward->try_use(simulation, target, query);
        }
    }

    void reveal_npc_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const revealing = find_command_player(simulation, issuing_player);
        if (revealing == nullptr)
        {
            return;
        }
        const player* npc = simulation.get_players().get_player(npc_player_index);
        const can_reveal_npc_query query = revealing->make_can_reveal_npc_query(npc);
        if (!query.is_ok())
        {
            return;
        }
        revealing->influence.try_consume_influence_points(query.influence);
        ++revealing->influence.reveal_npc_count;
        revealing->detection.reveal_npc(simulation, *npc);
    }

    void increase_npc_reputation_level_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const raising = find_command_player(simulation, issuing_player);
        player* const npc = simulation.get_players().get_player(npc_player_index);
        if (raising == nullptr)
        {
            return;
        }
        const can_increase_npc_reputation_level_query query =
            make_can_increase_npc_reputation_level_query(*raising, npc);
        if (!query.is_ok())
        {
            return;
        }
        raising->influence.try_consume_influence_points(query.influence);
        npc->npc_state.increase_reputation_level(simulation, *raising);
    }

    void use_player_unity_ability_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const using_player = find_command_player(simulation, issuing_player);
        unit* target = nullptr;
        if (using_player == nullptr || !find_economy_command_target(simulation, target_id, target))
        {
            return;
        }
        ability* const used = simulation.get_abilities().get_registry().find_entity(ability_id);
        // Only the issuing player's own unity abilities are used.
        if (used == nullptr || !used->get_definition()->has_active_action() ||
            std::find(using_player->unity_abilities.begin(), using_player->unity_abilities.end(), used) ==
                using_player->unity_abilities.end())
        {
            return;
        }
        try_use_ability_by_targeting(*used, simulation, target);
    }

    void increase_player_unity_ability_level_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const buying = find_command_player(simulation, issuing_player);
        if (buying == nullptr || !ability_index.has_value())
        {
            return;
        }
        const can_increase_player_unity_ability_level_query query(*buying, ability_index.value());
        if (query.get_status().is_ok())
        {
            buying->unity.increase_ability_level(simulation, *buying, ability_index.value());
        }
    }
} // namespace velk
