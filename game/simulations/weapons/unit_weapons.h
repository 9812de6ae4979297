#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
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
        // The weapon the definition names as reaching farthest, which must
        // be one of the unit's; none before the weapons are made.
        void set_max_range_weapon(weapon* max_range_weapon);
        weapon* get_max_range_weapon() const { return _max_range_weapon; }
        // The range of that weapon; none without one.
        std::optional<f32> get_max_weapon_range() const;
        // Returns every weapon of the unit to the simulation's weapon
        // registry, in mount order; the unit keeps none, nor a farthest one.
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

        // The fields of the "weapons" object: "weapons" (ids) and
        // "max_range_weapon" (an id, invalid for none).
        friend void serialize(serializer& s, unit_weapons& weapons);
        // The ordered id sum of the weapons + the farthest one's id (the
        // flags, the fire ticks and the damage come with the weapons).
        friend u32 make_checksum(const unit_weapons& weapons);

      private:
        std::vector<weapon*> _weapons;
        weapon* _max_range_weapon = nullptr;
        f32 _damage_per_second = 0.f;
        f32 _penetration = 0.f;
    };

    void serialize(serializer& s, unit_weapons& weapons);
    u32 make_checksum(const unit_weapons& weapons);
} // namespace velk
