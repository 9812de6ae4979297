#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/time/simulation_tick.h"

#include <vector>

namespace velk
{
    // One unit's share of a checksum snapshot: its own checksum at full
    // quality (else 0) and its physics data's (0 without any).
    struct simulation_checksum_snapshot_entry
    {
        entity_id unit_id;
        u32 f = 0;
        u32 p = 0;

        friend bool operator==(const simulation_checksum_snapshot_entry&,
                               const simulation_checksum_snapshot_entry&) = default;
    };

    // Per-unit checksums in the units registry's order, to narrow a checksum
    // mismatch down to single units.
    struct simulation_checksum_snapshot
    {
        std::vector<simulation_checksum_snapshot_entry> entries;

        // Nothing when the snapshots are equal. Otherwise alerts "checksum
        // snapshot does not match @ <tick>." with "units.size() does not
        // match" for different lengths, else one line "[id] f=.. , p=.. !=
        // [id] f=.. , p=.." per differing entry, at most 51 lines.
        static void compare(simulation_tick tick, const simulation_checksum_snapshot& actual,
                            const simulation_checksum_snapshot& expected);
    };
} // namespace velk
