#pragma once

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class unit_definition;

    // The component of a strikecraft: its carrier and slot, whether it is
    // docked, and when it lost its carrier.
    class strikecraft_data
    {
      public:
        explicit strikecraft_data(unit* owner_carrier = nullptr) : _owner_carrier(owner_carrier) {}
        // The carrier must have let the strikecraft go.
        ~strikecraft_data();

        strikecraft_data(const strikecraft_data&) = delete;
        strikecraft_data& operator=(const strikecraft_data&) = delete;

        unit* get_owner_carrier() const { return _owner_carrier; }
        void clear_owner_carrier() { _owner_carrier = nullptr; }
        named_integral<u32> get_slot_index() const { return _slot_index; }

        // Ties the strikecraft to the carrier's slot; it must have neither.
        void assign_slot(unit& carrier, named_integral<u32> slot_index);

        // Launches into the gravity well (docked false; can_launch must hold)
        // or docks (docked true, no well): a docked strikecraft leaves every
        // well and lane and stops existing for other units.
        void set_is_docked(simulation& simulation, unit* gravity_well, bool docked);

        // Docked with a carrier that is operational in a gravity well, holds
        // the launch permission and is not preparing to jump.
        bool can_launch() const;

        // The per-tick rule of a living strikecraft: self-destruct once its
        // carrier has been gone too long, return to a carrier that is about
        // to jump, or launch when asked to.
        void update(simulation& simulation);

        // The carrier's definition, kept when the carrier is gone.
        const unit_definition* owner_carrier_definition = nullptr;
        bool is_docked = false;
        bool should_auto_launch = false;
        simulation_tick detached_from_owner_carrier_tick;
        // Where to fly after launch, relative to the carrier.
        float3 launch_destination_offset;

        this_unit_ptr this_unit;

        friend void serialize(serializer& s, strikecraft_data& data);

      private:
        void update_auto_return(simulation& simulation);

        unit* _owner_carrier;
        named_integral<u32> _slot_index;
    };

    // "owner_carrier", "owner_carrier_definition", "slot_index" (default
    // none), "is_docked", "should_auto_launch",
    // "detached_from_owner_carrier_tick" (default none),
    // "launch_destination_offset". Needs the simulation serializer params.
    void serialize(serializer& s, strikecraft_data& data);
} // namespace velk
