#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class serializer;
    class simulation;

    // The component of a rally point: the destination it marks (a unit it
    // follows, or a point relative to one), the last position that could be
    // resolved, and the units (factories) that use it. The rally point unit
    // moves to its destination every update.
    class rally_point_data
    {
      public:
        // Links the rally point to the destination's unit, keeps the
        // destination and updates at once. The destination must name a unit
        // that commands may aim at.
        void set_destination(simulation& simulation, const destination& target);
        // Unlinks the destination's unit and forgets it; the offset stays.
        void clear_destination(simulation& simulation);
        // When the rally point is released: lets go of its destination.
        void release(simulation& simulation);
        // The teardown checks: no linked unit, then no destination; a
        // failure is reported.
        bool check_teardown() const;
        // Follows the destination; a followed ship the owner no longer sees
        // is dropped.
        void update(simulation& simulation);

        const destination& get_destination() const { return _destination; }
        const gravity_well_position& get_last_valid_position() const { return _last_valid_position; }

        // The units that use the rally point, in the order they started to.
        const std::vector<unit*>& get_linked_units() const { return _linked_units; }
        // Once per user.
        void add_linked_unit(unit& user);
        // False when the unit was not a user.
        bool try_remove_linked_unit(unit& user);

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, rally_point_data& data);
        friend u32 make_checksum(const rally_point_data& data);

      private:
        destination _destination;
        gravity_well_position _last_valid_position;
        std::vector<unit*> _linked_units;
    };

    // "destination" (object "unit", "offset"), "last_valid_position" (object
    // "gravity_well", "offset"), "linked_units" (ids).
    void serialize(serializer& s, rally_point_data& data);
    // The destination's checksum, the last position's well id and offset,
    // the users' ids in order.
    u32 make_checksum(const rally_point_data& data);
} // namespace velk
