#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <string_view>

namespace velk
{
    class serializer;
    class simulation;

    // Where experience comes from; some sources are scaled by the unit's
    // modifiers.
    enum class add_experience_context : u32
    {
        debug = 0,
        create_unit = 1,
        buff = 2,
        unit_death = 3,
        planet_bombing = 4,
        loot_collection = 5,
        count = 6,
    };

    // The context's name; the count asserts and gives "???".
    std::string_view to_string(add_experience_context context);

    // The component of a unit that gains experience levels: it starts at
    // level 0 with no experience. Levelling comes with the unit components.
    struct unit_levels
    {
        u32 level = 0;
        f32 experience = 0.f;

        this_unit_ptr this_unit;

        // Whether the unit's levels are of the experience type and it is
        // below its last level.
        bool can_gain_experience() const;
        // Adds the amount (never below 0) to the experience and to the
        // owner's experience gained, then turns experience into levels while
        // it reaches the current level's threshold, up to the last level
        // (where experience keeps gathering). The modifiers that scale some
        // contexts and the effects of a level come with the unit components.
        void add_experience(simulation& simulation, add_experience_context context, f32 amount);
    };

    // "level", "experience".
    void serialize(serializer& s, unit_levels& levels);
    // The level + F(experience).
    u32 make_checksum(const unit_levels& levels);
} // namespace velk
