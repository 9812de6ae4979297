#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // The component of a rally point. Its destination and users come with
    // the rally points.
    class rally_point_data
    {
      public:
        // The rally point's per-run update.
        void update(simulation&) {}

        this_unit_ptr this_unit;
    };

    // Nothing is stored yet: its destination and users come with the rally
    // points.
    inline void serialize(serializer&, rally_point_data&) {}
} // namespace velk
