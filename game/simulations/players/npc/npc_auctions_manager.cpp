#include "game/simulations/players/npc/npc_auctions_manager.h"

#include "engine/random/weight_vector.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/simulation_time.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    f64 npc_auctions_manager::make_next_auction_time(simulation& simulation, f64 now)
    {
        const std::vector<float_range>& cooldowns = simulation.get_uniforms().player.npc.auction_cooldown_durations;
        if (cooldowns.empty())
        {
            return now;
        }
        const std::size_t index =
            std::min(cooldowns.size() - 1, static_cast<std::size_t>(std::max(get_npc_level(simulation), 0)));
        const float_range& cooldown = cooldowns[index];
        const f32 delay = cooldown.min_value >= cooldown.max_value
                              ? cooldown.min_value
                              : simulation.get_random_stream().next_float(cooldown.min_value, cooldown.max_value);
        return now + static_cast<f64>(delay);
    }

    void npc_auctions_manager::setup(simulation& simulation)
    {
        VELK_ASSERT(_all_auction_players.empty());
        for (player* npc : simulation.get_players().get_npc_players())
        {
            if (npc->npc_state.initial_home_planet != nullptr &&
                !npc->npc_state.make_auction_candidates(simulation, *npc, false).auctions.empty())
            {
                _all_auction_players.push_back(npc);
            }
        }
        next_auction_time = make_next_auction_time(simulation, 0.0);
    }

    bool npc_auctions_manager::try_start_random_auction(simulation& simulation,
                                                        std::optional<u64> required_detection_player_count)
    {
        std::vector<player*> candidates;
        for (player* npc : simulation.get_players().get_npc_players())
        {
            if (npc->npc_state.can_start_new_auction(simulation, *npc, required_detection_player_count))
            {
                candidates.push_back(npc);
            }
        }
        if (candidates.empty())
        {
            return false;
        }
        player* const npc = simulation.get_random_stream().pick(candidates);
        const npc_auction_candidates auctions = npc->npc_state.make_auction_candidates(simulation, *npc, true);
        VELK_ASSERT(!auctions.auctions.empty() && auctions.total_weight > 0.f);
        if (auctions.auctions.empty() || !(auctions.total_weight > 0.f))
        {
            return false;
        }
        const npc_auction_definition* const picked = simulation.get_random_stream().pick_weighted(
            auctions.auctions, auctions.total_weight, [](const npc_auction_definition* each) { return each->weight; });
        const std::vector<npc_auction_definition>& all = npc->get_definition()->npc.get()->auctions;
        const auto found = std::find(all.begin(), all.end(), *picked);
        if (found == all.end())
        {
            return false;
        }
        start_auction(simulation, *npc, static_cast<u64>(found - all.begin()));
        return _active_auction_player == npc;
    }

    void npc_auctions_manager::start_auction(simulation& simulation, player& npc, u64 auction_index)
    {
        if (!npc.npc_state.start_new_auction(simulation, npc, auction_index, std::nullopt))
        {
            return;
        }
        VELK_ASSERT(_active_auction_player == nullptr);
        _active_auction_player = &npc;
    }

    void npc_auctions_manager::stop_active_auction()
    {
        if (_active_auction_player != nullptr)
        {
            _active_auction_player->npc_state.auction_state.reset();
            _active_auction_player = nullptr;
        }
    }

    void npc_auctions_manager::update(simulation& simulation)
    {
        const f64 now = simulation.get_time().get_current_time();
        if (player* const npc = _active_auction_player)
        {
            VELK_ASSERT(npc->is_npc());
            if (npc->npc_state.is_dead || npc->npc_state.update_auction(simulation, *npc))
            {
                _active_auction_player = nullptr;
                next_auction_time = make_next_auction_time(simulation, now);
            }
        }
        if (!simulation.get_game_over_tick().has_value() && _active_auction_player == nullptr &&
            now >= next_auction_time)
        {
            if (!try_start_random_auction(simulation, 2))
            {
                next_auction_time = make_next_auction_time(simulation, now);
            }
        }
    }

    u32 npc_auctions_manager::make_checksum() const
    {
        return fletcher32_of(next_auction_time) + checksum_entity_id(_active_auction_player) +
               make_list_checksum(_all_auction_players, [](const player* each) { return checksum_entity_id(each); });
    }

    void serialize(serializer& s, npc_auctions_manager& manager)
    {
        serialize_entity_ptr_vector(s, "all_auction_players", manager._all_auction_players);
        serialize_entity_ptr(s, "active_auction_player", manager._active_auction_player);
        serialize_finite(s, "next_auction_time", manager.next_auction_time);
    }
} // namespace velk
