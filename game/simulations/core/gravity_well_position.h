#pragma once

#include "game/simulations/core/galaxy_offset.h"

namespace velk
{
    class serializer;
    class unit;
    struct destination;

    // A position inside a gravity well, kept as the offset from the well so
    // that it moves with the well.
    struct gravity_well_position
    {
        // Never empty once made.
        unit* gravity_well = nullptr;
        // Always in global space: the position minus the well's position.
        galaxy_offset offset;

        // The well must be a gravity well.
        static gravity_well_position make(unit* gravity_well, const double3& position);

        // The unit's position in its current gravity well, which it must have.
        static gravity_well_position make_for_unit(const unit* unit);

        // The unit's position relative to the given gravity well.
        static gravity_well_position make_for_unit_in_gravity_well(unit* gravity_well, const unit* unit);

        // The destination's position in its gravity well; empty when it has
        // none.
        static gravity_well_position from_destination(const destination& destination);
    };

    // "gravity_well" (the well's id; reading sets the well once every entity
    // of the state has been read) and "offset".
    void serialize(serializer& s, gravity_well_position& position);
} // namespace velk
