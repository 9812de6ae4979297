#pragma once

#include "game/simulations/core/galaxy_transform.h"

#include <list>
#include <vector>

namespace velk
{
    class unit;

    // Where a well of the future-orbits preview stood at one recorded moment,
    // and which real wells its live normal lanes reached then.
    struct future_orbit_frame
    {
        galaxy_transform basis;
        std::vector<unit*> phase_lane_gravity_wells;
    };

    // The preview's twin of a real gravity well: the preview runs a copy of
    // the galaxy ahead of time and records its wells' places frame by frame.
    // Owned by the twin's gravity-well data; neither saved nor checksummed.
    class future_orbit_mock_data
    {
      public:
        future_orbit_mock_data(unit& mock_gravity_well, unit& real_gravity_well)
            : _mock_gravity_well(&mock_gravity_well), _real_gravity_well(&real_gravity_well)
        {
        }

        unit& get_mock_gravity_well() const { return *_mock_gravity_well; }
        unit& get_real_gravity_well() const { return *_real_gravity_well; }
        // Oldest first.
        const std::list<future_orbit_frame>& get_frames() const { return _frames; }

        // Appends the twin's current basis and the real wells at the far
        // ends of its live normal lanes. With recycle the oldest frame is
        // taken off the front and reused, so the count stays the same.
        void record_frame(bool recycle);

      private:
        unit* _mock_gravity_well;
        unit* _real_gravity_well;
        std::list<future_orbit_frame> _frames;
    };
} // namespace velk
