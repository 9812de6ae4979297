#pragma once

#include "engine/math/float3.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;

    // The trade-port part of a unit definition: the trade ships it builds,
    // how fast and where.
    struct trade_port_definition
    {
        u64 max_trade_ship_count = 0;
        // Seconds.
        f32 trade_ship_construction_time = 0.f;
        resource_ptr<unit_definition> trade_ship;
        velk::special_operation_unit_kind special_operation_unit_kind;
        // In the port's own axes.
        float3 create_trade_ship_offset;
    };

    // "max_trade_ship_count", "trade_ship_construction_time", "trade_ship",
    // "special_operation_unit_kind", "create_trade_ship_offset".
    void serialize(serializer& s, trade_port_definition& definition);
    // F(max_trade_ship_count), F(construction time), the text checksums of
    // the trade ship id and of the kind name, F(offset).
    u32 make_checksum(const trade_port_definition& definition);
    // The five properties, all required.
    json_schema_property make_json_schema_trade_port_definition();
} // namespace velk
