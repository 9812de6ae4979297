#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // The component of a trade ship: the escort type it was made as. Its
    // route comes with the trade ports.
    class trade_ship_data
    {
      public:
        explicit trade_ship_data(named_integral<u32> escort_type_index = {}) : _escort_type_index(escort_type_index) {}

        named_integral<u32> get_escort_type_index() const { return _escort_type_index; }

        // The trade ship's per-run update.
        void update(simulation&) {}

        this_unit_ptr this_unit;

        // "escort_type_index", left out when it has none.
        friend void serialize(serializer& s, trade_ship_data& data);
        // With an escort type: F(the index as a 64-bit value) + 1.
        friend u32 make_checksum(const trade_ship_data& data);

      private:
        named_integral<u32> _escort_type_index;
    };

    void serialize(serializer& s, trade_ship_data& data);
    u32 make_checksum(const trade_ship_data& data);
} // namespace velk
