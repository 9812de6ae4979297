#include "game/simulations/units/rendering/unit_effect_definitions.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_damage_effect_definition& definition)
    {
        serialize_optional_size(s, "max_count", definition.max_count);
        serialize_float_with_default(s, "weight", definition.weight, 1.f);
        serialize_float_with_default(s, "hull_percentage_threshold", definition.hull_percentage_threshold, 0.f);
        serialize_resource_id_with_default(s, "particle_effect", definition.particle_effect, "");
        serialize_resource_id_with_default(s, "sound", definition.sound, "");
    }

    void serialize(serializer& s, unit_exhaust_particle_effect_definition& definition)
    {
        serialize(s, "mesh_point", definition.mesh_point);
        serialize_resource_id(s, "particle_effect", definition.particle_effect);
    }

    void serialize(serializer& s, unit_exhaust_trail_effect_definition& definition)
    {
        serialize(s, "mesh_point", definition.mesh_point);
        serialize_resource_id(s, "trail_effect", definition.trail_effect);
    }
} // namespace velk
