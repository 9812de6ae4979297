#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/research/research_prerequisites.h"

#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // One step of ship component slots: how many a unit may hold once it has
    // reached a level or its owner has met the research.
    struct unit_items_level_definition
    {
        named_integral<u8> min_unit_level;
        research_prerequisites prerequisites;
        u64 max_ship_component_count = 0;
    };

    // "min_unit_level" (left out when none), "prerequisites",
    // "max_ship_component_count" (left out when 0).
    void serialize(serializer& s, unit_items_level_definition& level);
    // The raw min_unit_level + the prerequisites' checksum + F(max_ship_component_count).
    u32 make_checksum(const unit_items_level_definition& level);
    json_schema_property make_json_schema_unit_items_level_definition();

    // The items part of a unit definition: item slots per level.
    struct unit_items_definition
    {
        std::vector<unit_items_level_definition> levels;
        bool requires_ship_component_shop_to_purchase_items = true;
    };

    // "levels" (when not empty), "requires_ship_component_shop_to_purchase_items" (default true).
    void serialize(serializer& s, unit_items_definition& definition);
    // The ordered sum of the levels' checksums + b(requires_ship_component_shop_to_purchase_items).
    u32 make_checksum(const unit_items_definition& definition);
    json_schema_property make_json_schema_unit_items_definition();
    // Levels for units that are no fixtures, and the rules of each level.
    void validate_unit_items_definition(const unit_items_definition& items, validation_error_sink& errors,
                                        const unit_definition& definition);
} // namespace velk
