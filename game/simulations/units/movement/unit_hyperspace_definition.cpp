#include "game/simulations/units/movement/unit_hyperspace_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    namespace unit_hyperspace_definition_detail
    {
        // Always written; a missing key reads as 0 degrees.
        void serialize_charge_angle(serializer& s, std::string_view key, angle& value)
        {
            bool is_present = true;
            if (s.is_reading())
            {
                is_present = false;
                s.get_reader().read_presence(key, is_present);
            }
            else
            {
                s.get_writer().write_presence(key, true);
            }
            if (is_present)
            {
                serialize_angle_degrees(s, key, value);
            }
            else
            {
                value = angle{};
            }
        }
    } // namespace unit_hyperspace_definition_detail

    void serialize(serializer& s, unit_hyperspace_definition& definition)
    {
        serialize(s, "speed", definition.speed);
        serialize(s, "speed_between_stars", definition.speed_between_stars);
        serialize(s, "charge_time", definition.charge_time);
        serialize(s, "charge_time_variance", definition.charge_time_variance);
        unit_hyperspace_definition_detail::serialize_charge_angle(s, "min_charge_angle", definition.min_charge_angle);
        unit_hyperspace_definition_detail::serialize_charge_angle(s, "max_charge_angle", definition.max_charge_angle);
        serialize_bool_with_default(s, "can_hyperspace_enabled_by_default",
                                    definition.can_hyperspace_enabled_by_default, true);
    }

    u32 make_checksum(const unit_hyperspace_definition& definition)
    {
        return fletcher32_of(definition.speed) + fletcher32_of(definition.speed_between_stars) +
               fletcher32_of(definition.charge_time) + fletcher32_of(definition.charge_time_variance) +
               fletcher32_of(definition.min_charge_angle.radians) + fletcher32_of(definition.max_charge_angle.radians) +
               (definition.can_hyperspace_enabled_by_default ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_hyperspace_definition()
    {
        json_schema_object object;
        for (const char* key : {"speed", "speed_between_stars", "charge_time", "charge_time_variance",
                                "min_charge_angle", "max_charge_angle"})
        {
            object.add_property_with_description_and_required(
                key, json_schema_property::from_type(json_schema_type::number), "", true);
        }
        object.add_property("can_hyperspace_enabled_by_default",
                            json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
