#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    struct unit_antimatter_definition;

    // The antimatter pool of a unit: empty at creation, filled to its share
    // of the maximum when the unit is committed.
    class unit_antimatter
    {
      public:
        f32 get_current_antimatter() const { return _current_antimatter; }
        void set_current_antimatter(f32 antimatter) { _current_antimatter = antimatter; }
        f32 get_max_antimatter() const { return _max_antimatter; }

        // The maximum from the definition's part (the unit modifiers come
        // with the unit components).
        void update_max_antimatter(const unit_antimatter_definition& definition);

        this_unit_ptr this_unit;

        // "current_antimatter", "max_antimatter".
        friend void serialize(serializer& s, unit_antimatter& antimatter);
        // F(current) + F(max).
        friend u32 make_checksum(const unit_antimatter& antimatter);

      private:
        f32 _current_antimatter = 0.f;
        f32 _max_antimatter = 0.f;
    };

    void serialize(serializer& s, unit_antimatter& antimatter);
    u32 make_checksum(const unit_antimatter& antimatter);
} // namespace velk
