#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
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
        void set_slot_count(u32 slot_count)
        {
            _slot_count = slot_count;
            _squadron_counts.resize(slot_count, 0);
        }

        // The squadrons a slot holds; 0 for a slot the carrier lacks.
        u32 get_squadron_count(u32 slot_index) const;
        // Whether one more squadron fits: the slot exists and the carrier's
        // squadrons stay within its definition's capacity. Prices and the
        // strikecraft kinds come with the carriers.
        simulation_query_status can_increment_squadron_count(u32 slot_index) const;
        // Adds one squadron to the slot; the caller asked the query first.
        void increment_squadron_count(u32 slot_index);
        // Takes one squadron from the slot: ok, or why not.
        simulation_query_status decrement_squadron_count(u32 slot_index);

        void update(simulation&, f32) {}
        // Creates the slots from the definition.
        void setup_slots(simulation&, u32) {}
        // Takes a strikecraft into a slot: the strikecraft is tied to this
        // carrier and the slot.
        void add_strikecraft(unit& strikecraft, u32 slot_index);
        const std::vector<unit*>& get_strikecraft() const { return _strikecraft; }
        // Lets go of every strikecraft: each keeps flying without a carrier
        // from this tick on.
        void release_strikecraft(simulation& simulation);
        // Takes one strikecraft off the carrier; false when it was not there.
        bool detach_strikecraft(unit& strikecraft);

        // The teardown check: no strikecraft is tied to the carrier any
        // more; a failure is reported. Until the slot records land, one list
        // holds every strikecraft, slotted or not.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "slot_count", "strikecraft".
        friend void serialize(serializer& s, carrier_data& data);
        // The slot count + the ordered id sum of the strikecraft; with a
        // trace, writes "unit.carrier_data:{}".
        friend u32 make_checksum(const carrier_data& data, checksum_trace* trace);

      private:
        u32 _slot_count = 0;
        std::vector<u32> _squadron_counts;
        std::vector<unit*> _strikecraft;
    };

    void serialize(serializer& s, carrier_data& data);
    u32 make_checksum(const carrier_data& data, checksum_trace* trace);
} // namespace velk
