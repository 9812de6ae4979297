#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class weapon;

    // The weapons of a unit, in the order of its definition's mounts.
    class unit_weapons
    {
      public:
        // The weapon at the index, which must be one of the unit's; none
        // otherwise.
        weapon* get_weapon(u8 index) const;

        void add_weapon(weapon* weapon) { _weapons.push_back(weapon); }
        const std::vector<weapon*>& get_weapons() const { return _weapons; }

      private:
        std::vector<weapon*> _weapons;
    };
} // namespace velk
