#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class simulation;

    // The component of a trade ship: the escort type it was made as. Its
    // route comes with the trade ports.
    class trade_ship_data
    {
      public:
        explicit trade_ship_data(named_integral<u32> escort_type_index) : _escort_type_index(escort_type_index) {}

        named_integral<u32> get_escort_type_index() const { return _escort_type_index; }

        // The trade ship's per-run update.
        void update(simulation&) {}

        this_unit_ptr this_unit;

      private:
        named_integral<u32> _escort_type_index;
    };
} // namespace velk
