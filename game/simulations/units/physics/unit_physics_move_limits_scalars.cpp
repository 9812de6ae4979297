#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize_float_kept_when_missing(serializer& s, std::string_view key, f32& value,
                                           std::optional<f32> missing_value)
    {
        if (s.is_writing())
        {
            s.get_writer().write_presence(key, true);
            serialize_finite(s, key, value);
            return;
        }
        bool is_present = false;
        s.get_reader().read_presence(key, is_present);
        if (is_present)
        {
            serialize_finite(s, key, value);
        }
        else if (missing_value.has_value())
        {
            value = *missing_value;
        }
    }

    void serialize(serializer& s, unit_physics_move_limits_scalars& scalars)
    {
        serialize_float_kept_when_missing(s, "max_linear_speed_scalar", scalars.max_linear_speed_scalar, std::nullopt);
        serialize_float_kept_when_missing(s, "max_linear_acceleration_scalar", scalars.max_linear_acceleration_scalar,
                                          std::nullopt);
        serialize_float_kept_when_missing(s, "max_linear_deceleration_scalar", scalars.max_linear_deceleration_scalar,
                                          std::nullopt);
        serialize_float_kept_when_missing(s, "max_angular_speed_scalar", scalars.max_angular_speed_scalar, 0.f);
        serialize_float_kept_when_missing(s, "max_angular_acceleration_scalar", scalars.max_angular_acceleration_scalar,
                                          0.f);
        serialize_float_kept_when_missing(s, "max_angular_deceleration_scalar", scalars.max_angular_deceleration_scalar,
                                          0.f);
        serialize_float_with_default(s, "strafe_max_linear_speed_scalar", scalars.strafe_max_linear_speed_scalar, 1.f);
        serialize_float_with_default(s, "strafe_max_linear_acceleration_scalar",
                                     scalars.strafe_max_linear_acceleration_scalar, 1.f);
        check_finite_after_read(s, "strafe_max_linear_speed_scalar", scalars.strafe_max_linear_speed_scalar);
        check_finite_after_read(s, "strafe_max_linear_acceleration_scalar",
                                scalars.strafe_max_linear_acceleration_scalar);
    }

    json_schema_property make_json_schema_unit_physics_move_limits_scalars()
    {
        json_schema_object object;
        for (const char* name :
             {"max_linear_speed_scalar", "max_linear_acceleration_scalar", "max_linear_deceleration_scalar",
              "max_angular_speed_scalar", "max_angular_acceleration_scalar", "max_angular_deceleration_scalar"})
        {
            object.add_property_with_description_and_required(
                name, json_schema_property::from_type(json_schema_type::number), "", true);
        }
        json_schema_number_range at_least_one;
        at_least_one.set_minimum(1.f, false);
        for (const char* name : {"strafe_max_linear_speed_scalar", "strafe_max_linear_acceleration_scalar"})
        {
            object.add_property(name, json_schema_property::from_number_range(at_least_one));
        }
        return json_schema_property::from_object(std::move(object));
    }

    u32 make_checksum(const unit_physics_move_limits_scalars& scalars)
    {
        return fletcher32_of(scalars.max_linear_speed_scalar) + fletcher32_of(scalars.max_linear_acceleration_scalar) +
               fletcher32_of(scalars.max_linear_deceleration_scalar) + fletcher32_of(scalars.max_angular_speed_scalar) +
               fletcher32_of(scalars.max_angular_acceleration_scalar) +
               fletcher32_of(scalars.max_angular_deceleration_scalar) +
               fletcher32_of(scalars.strafe_max_linear_speed_scalar) +
               fletcher32_of(scalars.strafe_max_linear_acceleration_scalar);
    }
} // namespace velk
