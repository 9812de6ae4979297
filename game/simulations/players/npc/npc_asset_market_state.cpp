#include "game/simulations/players/npc/npc_asset_market_state.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/npc/npc_uniforms.h"
#include "game/simulations/players/player.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    npc_asset_market_state npc_asset_market_state::make(const npc_uniforms& uniforms)
    {
        npc_asset_market_state state;
        state.demand_level = uniforms.asset_market.initial_demand_level;
        return state;
    }

    void serialize(serializer& s, npc_asset_market_state& state)
    {
        serialize(s, "demand_level", state.demand_level);
        serialize_with_default(s, "last_demand_level_change_tick", state.last_demand_level_change_tick,
                               simulation_tick());
        serialize_finite(s, "accumulated_delta", state.accumulated_delta);
        serialize_entity_ptr_vector(s, "exclusive_players", state.exclusive_players);
        serialize_resource_ptr_with_default(s, "exclusive_reward_def", state.exclusive_reward_def, "");
        if (s.is_reading() && state.exclusive_reward_def.has_id() &&
            !has_definition_id<npc_reward_definition>(state.exclusive_reward_def.get_id()))
        {
            s.get_reader().add_error("exclusive_reward_def: no such npc reward");
            state.exclusive_reward_def = {};
        }
        serialize_with_default(s, "exclusivity_expiry_tick", state.exclusivity_expiry_tick, simulation_tick());
    }

    u32 make_checksum(const npc_asset_market_state& state)
    {
        const u32 reward = state.exclusive_reward_def.has_id()
                               ? make_text_checksum(state.exclusive_reward_def.get_id().get_text())
                               : 0u;
        return static_cast<u32>(state.demand_level) + state.last_demand_level_change_tick.raw_value() +
               fletcher32_of(state.accumulated_delta) + checksum_entity_ids(state.exclusive_players) + reward +
               state.exclusivity_expiry_tick.raw_value();
    }

    void serialize(serializer& s, npc_exotic_market_state&)
    {
        // Nothing to hold: the object's presence is the state.
        (void)s;
    }
} // namespace velk
