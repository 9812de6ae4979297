#include "game/simulations/players/ai/player_ai_dynamic_value.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, player_ai_dynamic_value& value)
    {
        serialize(s, "type", value.type);
        serialize(s, "value", value.value);
        if (value.type != player_ai_dynamic_value_type::constant)
        {
            serialize_size(s, "per_count", value.per_count);
            serialize_optional_float(s, "max_value", value.max_value);
        }
    }

    u32 make_checksum(const player_ai_dynamic_value& value)
    {
        u32 checksum = static_cast<u32>(value.type) + fletcher32_of(value.value) + fletcher32_of(value.per_count);
        if (value.max_value.has_value())
        {
            checksum += fletcher32_of(*value.max_value) + 1;
        }
        return checksum;
    }

    json_schema_property make_json_schema_player_ai_dynamic_value()
    {
        const auto type_is = [](const char* type_name) {
            json_schema_object object;
            object.add_property_with_description_and_required(
                "type", json_schema_property::from_const(json_schema_const(type_name)), "", true);
            return object;
        };
        json_schema_object constant_then;
        constant_then.add_property("value", json_schema_property::from_type(json_schema_type::integer));
        json_schema_object constant_clause;
        constant_clause.make_if_then(type_is("constant"), std::move(constant_then));
        json_schema_object slots_then;
        slots_then.add_property_with_description_and_required(
            "per_count", json_schema_property::from_type(json_schema_type::integer), "", true);
        slots_then.add_property("max_value", json_schema_property::from_type(json_schema_type::number));
        json_schema_object slots_clause;
        slots_clause.make_if_then(type_is("per_used_military_slots_at_planet"), std::move(slots_then));

        json_schema_object object;
        object.add_property("type",
                            json_schema_property::from_enum_values(get_enum_names<player_ai_dynamic_value_type>()));
        object.add_all_of(std::move(constant_clause));
        object.add_all_of(std::move(slots_clause));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
