#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class formation;

    // A unit's membership of a formation; none while it flies alone.
    struct unit_formation_member
    {
        formation* _formation = nullptr;

        this_unit_ptr this_unit;
    };

    // "formation" (its id). The offset and ranks come with the formations.
    void serialize(serializer& s, unit_formation_member& member);
    // The formation's id.
    u32 make_checksum(const unit_formation_member& member);
} // namespace velk
