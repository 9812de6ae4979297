#include "game/simulations/unit_items/unit_items_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    void serialize(serializer& s, unit_items_level_definition& level)
    {
        serialize_with_default(s, "min_unit_level", level.min_unit_level, named_integral<u8>{});
        serialize(s, "prerequisites", level.prerequisites);
        serialize_size_with_default(s, "max_ship_component_count", level.max_ship_component_count, 0);
    }

    u32 make_checksum(const unit_items_level_definition& level)
    {
        return level.min_unit_level.raw_value() + make_checksum(level.prerequisites) +
               fletcher32_of(level.max_ship_component_count);
    }

    json_schema_property make_json_schema_unit_items_level_definition()
    {
        json_schema_object object;
        object.add_property("min_unit_level", json_schema_property::from_type(json_schema_type::integer));
        object.add_property("prerequisites", make_json_schema_research_prerequisites());
        object.add_property_with_description_and_required(
            "max_ship_component_count", json_schema_property::from_type(json_schema_type::integer), "", true);
        return json_schema_property::from_object(std::move(object));
    }

    void serialize(serializer& s, unit_items_definition& definition)
    {
        serialize_optional_vector(s, "levels", definition.levels);
        serialize_bool_with_default(s, "requires_ship_component_shop_to_purchase_items",
                                    definition.requires_ship_component_shop_to_purchase_items, true);
    }

    u32 make_checksum(const unit_items_definition& definition)
    {
        return make_list_checksum(definition.levels,
                                  [](const unit_items_level_definition& level) { return make_checksum(level); }) +
               (definition.requires_ship_component_shop_to_purchase_items ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_items_definition()
    {
        json_schema_object object;
        object.add_property(
            "levels", json_schema_property::from_items(json_schema_items::from_property(
                          json_schema_property::from_ref(make_json_schema_def_ref("unit_items_level_definition")))));
        object.add_property("requires_ship_component_shop_to_purchase_items",
                            json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_items_definition(const unit_items_definition& items, validation_error_sink& errors,
                                        const unit_definition& definition)
    {
        if (definition.gravity_well_fixture == nullptr)
        {
            check_greater_than_zero(errors, "levels.size", static_cast<i64>(items.levels.size()));
        }
        for (const unit_items_level_definition& level : items.levels)
        {
            if (level.min_unit_level.has_value())
            {
                if (definition.levels == nullptr)
                {
                    errors.add_error("min_unit_level requires unit to have levels");
                }
                if (!level.prerequisites.empty())
                {
                    errors.add_error("can only have one of min_unit_level or prerequisites");
                }
            }
            if (definition.planet != nullptr && level.max_ship_component_count != 0)
            {
                errors.add_error("max_ship_component_count of planet unit_items are expected to be 0");
            }
        }
    }
} // namespace velk
