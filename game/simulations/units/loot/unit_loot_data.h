#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;
    class unit;

    // What a loot unit is made with. Its contents come with the unit components.
    struct unit_loot_params
    {
        friend bool operator==(const unit_loot_params&, const unit_loot_params&) = default;
    };
    // Nothing is stored yet: the contents come with the unit components.
    inline void serialize(serializer&, unit_loot_params&) {}

    // The component of a loot unit.
    class unit_loot_data
    {
      public:
        explicit unit_loot_data(const unit_loot_params& params = {}) : _params(params) {}

        // What the loot unit was made with (what a player's view of its
        // well shows).
        const unit_loot_params& get_params() const { return _params; }

        void update(simulation&, f32) {}

        // The unit collecting the loot now, linked to the loot so that it
        // hears when the loot goes and the loot hears when it goes.
        unit* get_collector() const { return _collector; }
        void set_collector(unit* collector);
        // Records the link removal and forgets the collector.
        void clear_collector();

        // The teardown check: no unit collects the loot; a failure is
        // reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

        // "collector_unit" (an id); the rest of the contents come with the
        // unit components.
        friend void serialize(serializer& s, unit_loot_data& data);
        friend u32 make_checksum(const unit_loot_data& data);

      private:
        unit_loot_params _params;
        unit* _collector = nullptr;
    };

    void serialize(serializer& s, unit_loot_data& data);
    // The collector's id (0 without one); the contents come with the unit
    // components.
    u32 make_checksum(const unit_loot_data& data);
} // namespace velk
