#pragma once

#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/units/modifiers/unit_modifier_type.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>

namespace velk
{
    class serializer;
    class simulation;

    // The modifier values of a unit: one summed additive and scalar pair per
    // type. The sources that fill them (buffs, items, research, levels, the
    // owner's and the well's modifiers) come with the unit components; until
    // then every pair is zero unless a caller hands a sum in.
    class unit_modifiers
    {
      public:
        // Recomputes the values from their sources.
        void update_modifier_values() {}

        // The summed pair of one type; the count value is no type and asserts.
        const modifier_values& get_modifier_values(unit_modifier_type type) const;
        // Takes a new sum of one type from its sources; the properties that
        // follow the values (a trade port's capacity) are brought up to date.
        void set_modifier_values(simulation& simulation, unit_modifier_type type, const modifier_values& values);

        this_unit_ptr this_unit;

      private:
        std::array<modifier_values, static_cast<u64>(unit_modifier_type::count)> _values{};
    };

    // Nothing is stored: the values are a cache of their sources, which come
    // with the unit components.
    inline void serialize(serializer&, unit_modifiers&) {}
} // namespace velk
