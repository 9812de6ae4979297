#pragma once

#include "engine/resources/resource_id.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string>

namespace velk
{
    class serializer;

    // A damage effect a unit shows once its hull falls below a threshold.
    struct unit_damage_effect_definition
    {
        std::optional<u64> max_count;
        f32 weight = 1.f;
        f32 hull_percentage_threshold = 0.f;
        resource_id particle_effect;
        resource_id sound;
    };

    // "max_count" (optional), "weight" (default 1), "hull_percentage_threshold"
    // (default 0), "particle_effect" and "sound" (left out when empty).
    void serialize(serializer& s, unit_damage_effect_definition& definition);

    // A particle effect at a mesh point of the unit's exhaust.
    struct unit_exhaust_particle_effect_definition
    {
        // The mesh point's name; its type follows from the name.
        std::string mesh_point;
        resource_id particle_effect;
    };

    // "mesh_point", "particle_effect".
    void serialize(serializer& s, unit_exhaust_particle_effect_definition& definition);

    // A trail effect at a mesh point of the unit's exhaust.
    struct unit_exhaust_trail_effect_definition
    {
        std::string mesh_point;
        resource_id trail_effect;
    };

    // "mesh_point", "trail_effect".
    void serialize(serializer& s, unit_exhaust_trail_effect_definition& definition);
} // namespace velk
