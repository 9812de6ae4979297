#include "game/simulations/npc_rewards/npc_reward_definition.h"

namespace velk
{
    npc_reward_definition::npc_reward_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void npc_reward_definition::serialize(serializer&) {}

    void npc_reward_definition::make_checksum(u32&) const {}
} // namespace velk
