#pragma once

#include <vector>

namespace velk
{
    class buff;

    // The buffs on a unit: those waiting to start and those started (active
    // or dead until released). Filled by the simulation's buffs.
    struct unit_buffs
    {
        std::vector<buff*> pending_buffs;
        std::vector<buff*> active_buffs;
    };
} // namespace velk
