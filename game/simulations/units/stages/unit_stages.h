#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    class player;
    class unit_definition;

    // The stage a new unit of the definition starts in for its owner. The
    // stages come with the units; until then every unit starts in stage 0.
    inline named_integral<u8> get_unit_stage_index_for_player(const unit_definition&, const player*)
    {
        return named_integral<u8>(0);
    }
} // namespace velk
