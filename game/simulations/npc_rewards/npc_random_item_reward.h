#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    class unit_item_definition;

    // A unit item an NPC reward may give, picked by its weight.
    struct npc_random_item_reward
    {
        resource_ptr<unit_item_definition> item;
        f32 weight = 0.f;
    };

    // "item" (reading forgets the resolved definition), "weight".
    void serialize(serializer& s, npc_random_item_reward& reward);
} // namespace velk
