#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <optional>

namespace velk
{
    class serializer;
    class simulation;

    // A new target is looked for within the distance a torpedo covers in
    // this many seconds.
    inline constexpr f32 torpedo_retarget_range_seconds = 20.f;

    // The component of a torpedo: where it flies (a target unit with an
    // offset), when it starts to steer and whether it looks for a new target
    // once its target is gone.
    class torpedo_data
    {
      public:
        unit* get_target() const { return _target_destination.has_value() ? _target_destination->target : nullptr; }
        const std::optional<destination>& get_target_destination() const { return _target_destination; }
        // Forgets the target (its link removed first) and takes the new
        // destination, which may be none, linking the torpedo to its target.
        void change_target_destination(simulation& simulation, const std::optional<destination>& new_destination);
        // The same for a target unit without offset (none: no target).
        void set_target(simulation& simulation, unit* target);

        // Looks for a new target around the torpedo, in its owner's view of
        // its gravity well; the torpedo must have none.
        void set_target_destination(simulation& simulation);
        // Aims the torpedo's physics goal at its target destination, which it
        // must have.
        void start_move_to_target(simulation& simulation);

        // The torpedo phase: a torpedo whose target is gone lets it go and,
        // when it may retarget, looks for another and flies to it.
        void update(simulation& simulation);

        // Seconds after the start of a move before the torpedo steers.
        f32 enable_steering_time_offset = 0.f;
        bool can_retarget = false;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, torpedo_data& data);

      private:
        std::optional<destination> _target_destination;
    };

    // "target_destination" (optional: the target's id and offset),
    // "enable_steering_time_offset", "can_retarget".
    void serialize(serializer& s, torpedo_data& data);
} // namespace velk
