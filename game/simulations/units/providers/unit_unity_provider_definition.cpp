#include "game/simulations/units/providers/unit_unity_provider_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, unit_unity_provider_definition& definition)
    {
        serialize_float_with_default(s, "provided_unity_points", definition.provided_unity_points, 0.f);
    }

    json_schema_property make_json_schema_unit_unity_provider_definition()
    {
        json_schema_object object;
        object.add_property("provided_unity_points", json_schema_property::from_type(json_schema_type::number));
        return json_schema_property::from_object(std::move(object));
    }

    f32 get_provided_unity_points(const unit_definition& definition, const modifier_values& unity_points)
    {
        const f32 base = definition.unity_provider != nullptr ? definition.unity_provider->provided_unity_points : 0.f;
        return std::max(0.f, unity_points.apply(base));
    }

    f32 get_provided_unity_points(const unit& provider)
    {
        return get_provided_unity_points(*provider.get_definition(), modifier_values{});
    }
} // namespace velk
