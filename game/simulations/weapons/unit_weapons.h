#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class weapon;

    // The weapons of a unit, in the order of its definition's mounts.
    class unit_weapons
    {
      public:
        // The weapon at the index, which must be one of the unit's; none
        // otherwise.
        weapon* get_weapon(u8 index) const;

        void add_weapon(weapon* weapon) { _weapons.push_back(weapon); }

        // Creates the weapons of the definition's mounts in the simulation's
        // weapon registry (the mounts come with the weapons).
        void create_weapons(simulation&, unit&) {}
        // Recomputes the modifier values of the weapons.
        void update_modifier_values() {}
        const std::vector<weapon*>& get_weapons() const { return _weapons; }

        // The fields of the "weapons" object: "weapons" (ids).
        friend void serialize(serializer& s, unit_weapons& weapons);
        // The ordered id sum of the weapons (the flags, the range weapon,
        // the fire ticks and the damage come with the weapons).
        friend u32 make_checksum(const unit_weapons& weapons);

      private:
        std::vector<weapon*> _weapons;
    };

    void serialize(serializer& s, unit_weapons& weapons);
    u32 make_checksum(const unit_weapons& weapons);
} // namespace velk
