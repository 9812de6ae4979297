#include "game/simulations/weapons/unit_weapons_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, unit_weapons_definition& definition)
    {
        serialize_optional_vector(s, "weapons", definition.weapons);
        serialize_optional_size(s, "max_range_weapon_index", definition.max_range_weapon_index);
    }

    u32 make_checksum(const unit_weapons_definition& definition)
    {
        u32 checksum = make_list_checksum(definition.weapons,
                                          [](const unit_weapon_definition& mount) { return make_checksum(mount); });
        if (definition.max_range_weapon_index.has_value())
        {
            checksum += fletcher32_of(*definition.max_range_weapon_index) + 1;
        }
        return checksum;
    }

    json_schema_property make_json_schema_unit_weapons_definition()
    {
        json_schema_object object;
        object.add_property("weapons", json_schema_property::from_items(json_schema_items::from_property(
                                           make_json_schema_unit_weapon_definition())));
        object.add_property("max_range_weapon_index", json_schema_property::from_type(json_schema_type::integer));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_weapons_definition(const unit_weapons_definition& weapons, validation_error_sink& errors,
                                          const unit_definition& definition)
    {
        constexpr u64 max_weapon_count = 254;
        if (weapons.weapons.size() >= max_weapon_count)
        {
            errors.add_error(fmt::format("'{}' must be < {}", "weapons.size", max_weapon_count));
        }
        check_greater_than_zero(errors, "weapons.size", static_cast<i64>(weapons.weapons.size()));
        for (const unit_weapon_definition& mount : weapons.weapons)
        {
            validate_unit_weapon_definition(mount, errors, definition);
        }
        if (!weapons.weapons.empty() && !weapons.max_range_weapon_index.has_value())
        {
            errors.add_error("max_range_weapon_index is missing");
        }
        if (weapons.max_range_weapon_index.has_value() && *weapons.max_range_weapon_index >= weapons.weapons.size())
        {
            errors.add_error("max_range_weapon_index is out of range");
        }
    }
} // namespace velk
