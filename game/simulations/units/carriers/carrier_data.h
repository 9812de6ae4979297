#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class checksum_trace;
    class serializer;
    class simulation;

    // The component of a carrier: its strikecraft slots. The squadrons and
    // launches come with the unit components.
    class carrier_data
    {
      public:
        u32 get_slot_count() const { return _slot_count; }
        // The slot records come with the unit components; so far only their
        // count.
        void set_slot_count(u32 slot_count) { _slot_count = slot_count; }

        void update(simulation&, f32) {}
        // Creates the slots from the definition.
        void setup_slots(simulation&, u32) {}
        // Takes a strikecraft into a slot.
        void add_strikecraft(unit& strikecraft, u32) { _strikecraft.push_back(&strikecraft); }
        const std::vector<unit*>& get_strikecraft() const { return _strikecraft; }

        this_unit_ptr this_unit;

        // "slot_count", "strikecraft".
        friend void serialize(serializer& s, carrier_data& data);
        // The slot count + the ordered id sum of the strikecraft; with a
        // trace, writes "unit.carrier_data:{}".
        friend u32 make_checksum(const carrier_data& data, checksum_trace* trace);

      private:
        u32 _slot_count = 0;
        std::vector<unit*> _strikecraft;
    };

    void serialize(serializer& s, carrier_data& data);
    u32 make_checksum(const carrier_data& data, checksum_trace* trace);
} // namespace velk
