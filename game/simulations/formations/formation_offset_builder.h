#pragma once

#include "engine/math/float3.h"
#include "game/simulations/formations/formation_type.h"

#include <vector>

namespace velk
{
    class formation;
    class formation_definition;
    class unit;

    // Turns a formation definition, a direction and a set of units into one
    // offset per unit relative to the leader: units go into the cells of
    // their (rank, group), every rank lays out its slots column by column in
    // pattern order, centred, and each cell's units take their slots by a
    // cheap assignment of summed squared travel.
    class formation_offset_builder
    {
      public:
        // Writes the offset of every listed unit's formation member. The
        // direction must be normalized. In carrier mode the leader is a
        // carrier and the others strikecraft, placed by their launch offsets.
        static void build(formation& owner, const formation_definition& definition, const float3& direction,
                          const std::vector<unit*>& units, unit* leader, formation_type type, f32 spacing_scalar,
                          bool carrier_mode);
    };
} // namespace velk
