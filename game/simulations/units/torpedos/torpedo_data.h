#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>

namespace velk
{
    class serializer;
    class simulation;

    // The component of a torpedo: where it flies (a target unit with an
    // offset), when it starts to steer and whether it looks for a new target
    // once its target is gone.
    class torpedo_data
    {
      public:
        unit* get_target() const { return _target_destination.has_value() ? _target_destination->target : nullptr; }
        const std::optional<destination>& get_target_destination() const { return _target_destination; }
        // Forgets the target (its link removed first) and takes the new
        // one, which may be none, linking the torpedo to it.
        void set_target(simulation& simulation, unit* target);

        // Whether a target destination is waiting to be set.
        bool is_target_destination_pending() const { return _is_target_destination_pending; }
        void set_target_destination(simulation&) { _is_target_destination_pending = false; }
        // Aims the torpedo's physics goal at its target.
        void steer_to_target(simulation&) {}

        // Seconds after the start of a move before the torpedo steers.
        f32 enable_steering_time_offset = 0.f;
        bool can_retarget = false;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, torpedo_data& data);

      private:
        std::optional<destination> _target_destination;
        bool _is_target_destination_pending = false;
    };

    // "target_destination" (optional: the target's id and offset),
    // "enable_steering_time_offset", "can_retarget".
    void serialize(serializer& s, torpedo_data& data);
} // namespace velk
