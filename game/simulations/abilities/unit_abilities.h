#pragma once

#include "game/simulations/units/this_unit_ptr.h"

#include <vector>

namespace velk
{
    class serializer;
    class ability;
    class player;
    class simulation;

    // The abilities of a unit, made from its definition when it is committed.
    // The ability groups come with the abilities.
    class unit_abilities
    {
      public:
        unit_abilities() = default;
        // Every ability must have been released.
        ~unit_abilities();

        unit_abilities(const unit_abilities&) = delete;
        unit_abilities& operator=(const unit_abilities&) = delete;

        const std::vector<ability*>& get_abilities() const { return _abilities; }
        std::vector<ability*>& get_abilities() { return _abilities; }

        // Raises the abilities with the unit's unspent points for the player.
        void auto_increase_ability_levels(simulation&, player*) {}

        this_unit_ptr this_unit;
        // Points the owner spends on raising its internal_level abilities.
        u32 unspent_ability_points = 0;

        friend void serialize(serializer& s, unit_abilities& abilities);
        friend u32 make_checksum(const unit_abilities& abilities);

      private:
        std::vector<ability*> _abilities;
    };

    // The fields of the "abilities" object: "abilities" (ids) and
    // "unspent_ability_points" (left out when 0). The cached spell power
    // comes with the abilities.
    void serialize(serializer& s, unit_abilities& abilities);
    // The ordered id sum of the abilities + the unspent points.
    u32 make_checksum(const unit_abilities& abilities);
} // namespace velk
