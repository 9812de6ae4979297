#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/players/player_index.h"

namespace velk
{
    class serializer;
    class unit_definition;

    // How many units of one kind someone counts: pip groups and the views a
    // player keeps of wells it no longer sees.
    struct unit_count_entry
    {
        const velk::unit_definition* unit_definition = nullptr;
        // For strikecraft, their carrier's definition.
        const velk::unit_definition* strikecraft_owner_carrier_definition = nullptr;
        named_integral<u64> special_operation_unit_kind_index;
        velk::player_index player_index;
        u64 count = 0;

        friend bool operator==(const unit_count_entry&, const unit_count_entry&) = default;
    };

    // "unit_definition", "strikecraft_owner_carrier_definition" (definition
    // indices), "special_operation_unit_kind_index" (only with a value),
    // "player_index" (default none), "count". Needs the simulation's
    // serializer params.
    void serialize(serializer& s, unit_count_entry& entry);
    // The weighted characters of both definition names, the kind index's low
    // 32 bits, the player index and F(count).
    u32 make_checksum(const unit_count_entry& entry);
} // namespace velk
