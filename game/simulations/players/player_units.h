#pragma once

#include <vector>

namespace velk
{
    class unit;

    // The units a player owns, in the order it got them. The unit
    // bookkeeping (supply, counts per definition) comes with the players.
    class player_units
    {
      public:
        const std::vector<unit*>& get_units() const { return _units; }
        void add_unit(unit& owned);
        void remove_unit(unit& owned);

      private:
        std::vector<unit*> _units;
    };
} // namespace velk
