#pragma once

// The terms that entity and record checksums are made of. Every sum wraps
// at 32 bits.

#include "engine/utility/checksum.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity.h"

#include <string_view>
#include <vector>

namespace velk
{
    // 1 or 0.
    constexpr u32 checksum_bool(bool value)
    {
        return value ? 1u : 0u;
    }

    // Over the characters with weights 1, 2, ...: each as a signed 8-bit
    // value (whatever char's signedness), 0 counting as 1.
    u32 checksum_text(std::string_view text);

    // The linked entity's 32-bit id; 0 for none.
    inline u32 checksum_entity_id(const entity* linked)
    {
        return linked != nullptr ? linked->get_id().raw_value() : 0u;
    }

    // Over the entities with weights 1, 2, ...: each one's id, a null entry
    // or an id of 0 counting as 1.
    template <typename EntityT> u32 checksum_entity_ids(const std::vector<EntityT*>& entities)
    {
        return make_list_checksum(entities, [](const EntityT* each) { return checksum_entity_id(each); });
    }
} // namespace velk
