#include "game/simulations/units/trade/trade_port_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, trade_port_definition& definition)
    {
        serialize_size(s, "max_trade_ship_count", definition.max_trade_ship_count);
        serialize(s, "trade_ship_construction_time", definition.trade_ship_construction_time);
        serialize_resource_ptr(s, "trade_ship", definition.trade_ship);
        serialize(s, "special_operation_unit_kind", definition.special_operation_unit_kind);
        serialize_float3(s, "create_trade_ship_offset", definition.create_trade_ship_offset);
    }

    u32 make_checksum(const trade_port_definition& definition)
    {
        return fletcher32_of(definition.max_trade_ship_count) + fletcher32_of(definition.trade_ship_construction_time) +
               make_text_checksum(definition.trade_ship.get_id().get_text()) +
               make_text_checksum(definition.special_operation_unit_kind.get_name().get_text()) +
               fletcher32_of(definition.create_trade_ship_offset);
    }

    json_schema_property make_json_schema_trade_port_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "max_trade_ship_count", json_schema_property::from_type(json_schema_type::integer), "", true);
        object.add_property_with_description_and_required(
            "trade_ship_construction_time", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property_with_description_and_required(
            "trade_ship", json_schema_property::from_ref(make_json_schema_def_ref("unit_definition_ptr")), "", true);
        object.add_property_with_description_and_required(
            "special_operation_unit_kind", json_schema_property::from_type(json_schema_type::string), "", true);
        object.add_property_with_description_and_required(
            "create_trade_ship_offset", json_schema_property::from_ref(make_json_schema_def_ref("float3")), "", true);
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
