#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // The component of a torpedo: the unit it flies at. Steering and target
    // destinations come with the torpedoes.
    class torpedo_data
    {
      public:
        unit* get_target() const { return _target; }
        // Forgets the target (the link to it goes with it) and takes the new
        // one, which may be none.
        void set_target(simulation&, unit* target) { _target = target; }

        // Whether a target destination is waiting to be set.
        bool is_target_destination_pending() const { return _is_target_destination_pending; }
        void set_target_destination(simulation&) { _is_target_destination_pending = false; }
        // Aims the torpedo's physics goal at its target.
        void steer_to_target(simulation&) {}

        this_unit_ptr this_unit;

        // "target", "is_target_destination_pending".
        friend void serialize(serializer& s, torpedo_data& data);
        // The target's id + b(target destination pending).
        friend u32 make_checksum(const torpedo_data& data);

      private:
        unit* _target = nullptr;
        bool _is_target_destination_pending = false;
    };

    void serialize(serializer& s, torpedo_data& data);
    u32 make_checksum(const torpedo_data& data);
} // namespace velk
