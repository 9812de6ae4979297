#include "game/simulations/units/movement/unit_move_alignment.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_move_alignment& alignment)
    {
        serialize(s, "type", alignment.type);
        serialize_angle_degrees(s, "angle", alignment.angle);
        detail::serialize_optional_using(s, "post_alignment_roll_angle", alignment.post_alignment_roll_angle,
                                         &serialize_angle_degrees);
        serialize(s, "allow_opposite_angle", alignment.allow_opposite_angle);
    }

    u32 make_checksum(const unit_move_alignment& alignment)
    {
        u32 checksum = static_cast<u32>(alignment.type) + fletcher32_of(alignment.angle.radians);
        if (alignment.post_alignment_roll_angle.has_value())
        {
            checksum += fletcher32_of(alignment.post_alignment_roll_angle->radians);
        }
        return checksum + (alignment.allow_opposite_angle ? 1u : 0u);
    }

    json_schema_property make_json_schema_unit_move_alignment()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "type", json_schema_property::from_enum_values(get_enum_names<unit_move_alignment_type>()), "", true);
        object.add_property_with_description_and_required(
            "angle", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property("post_alignment_roll_angle", json_schema_property::from_type(json_schema_type::number));
        object.add_property("allow_opposite_angle", json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
