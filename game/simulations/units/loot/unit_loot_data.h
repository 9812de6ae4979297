#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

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

        this_unit_ptr this_unit;

      private:
        unit_loot_params _params;
    };

    // Nothing is stored yet: the contents come with the unit components.
    inline void serialize(serializer&, unit_loot_data&) {}
} // namespace velk
