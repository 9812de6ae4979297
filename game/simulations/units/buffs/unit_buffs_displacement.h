#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class unit;
    struct unit_buffs;

    // Whether a unit's buffs keep it from being pushed apart from the other
    // unit: a buff that lives (a pending one once its start time has come)
    // and whose definition disables collision displacement with its first
    // spawner, when that first spawner is the other unit. The time is the
    // simulation's, in seconds.
    bool do_buffs_keep_apart_from_first_spawner(const unit_buffs& buffs, const unit& other, f64 now);
} // namespace velk
