#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class serializer;
    class buff;

    // The buffs on a unit: those waiting to start and those started (active
    // or dead until released). Filled by the simulation's buffs.
    struct unit_buffs
    {
        std::vector<buff*> pending_buffs;
        std::vector<buff*> active_buffs;
    };

    // The fields of the "buffs" object: "pending_buffs", "active_buffs" (ids).
    void serialize(serializer& s, unit_buffs& buffs);
    // The ordered id sums of the pending and of the active buffs.
    u32 make_checksum(const unit_buffs& buffs);
} // namespace velk
