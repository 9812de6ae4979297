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
        // Returns every weapon of the unit to the simulation's weapon
        // registry, in mount order; the unit keeps none.
        void release_weapons(simulation& simulation);

        // The summed damage per second of the normal weapons and their armour
        // penetration. Stand-ins until the weapons deal damage: nothing in a
        // game sets them yet, so they stay 0 and are not stored.
        f32 get_damage_per_second() const { return _damage_per_second; }
        f32 get_penetration() const { return _penetration; }
        void set_damage_stand_ins(f32 damage_per_second, f32 penetration)
        {
            _damage_per_second = damage_per_second;
            _penetration = penetration;
        }

        // The fields of the "weapons" object: "weapons" (ids).
        friend void serialize(serializer& s, unit_weapons& weapons);
        // The ordered id sum of the weapons (the flags, the range weapon,
        // the fire ticks and the damage come with the weapons).
        friend u32 make_checksum(const unit_weapons& weapons);

      private:
        std::vector<weapon*> _weapons;
        f32 _damage_per_second = 0.f;
        f32 _penetration = 0.f;
    };

    void serialize(serializer& s, unit_weapons& weapons);
    u32 make_checksum(const unit_weapons& weapons);
} // namespace velk
