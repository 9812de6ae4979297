#include "game/simulations/npc_rewards/npc_random_item_reward.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    void serialize(serializer& s, npc_random_item_reward& reward)
    {
        serialize_resource_ptr(s, "item", reward.item);
        serialize(s, "weight", reward.weight);
    }
} // namespace velk
