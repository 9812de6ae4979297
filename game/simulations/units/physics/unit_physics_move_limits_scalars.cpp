#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <array>

namespace velk
{
    void serialize(serializer& s, unit_physics_move_limits_scalars& scalars)
    {
        serialize_float_with_default(s, "max_linear_speed_scalar", scalars.max_linear_speed_scalar, 1.f);
        serialize_float_with_default(s, "max_linear_deceleration_scalar", scalars.max_linear_deceleration_scalar, 1.f);
        serialize_float_with_default(s, "max_angular_speed_scalar", scalars.max_angular_speed_scalar, 1.f);
        serialize_float_with_default(s, "max_angular_acceleration_scalar", scalars.max_angular_acceleration_scalar,
                                     1.f);
        serialize_float_with_default(s, "max_angular_deceleration_scalar", scalars.max_angular_deceleration_scalar,
                                     1.f);
        serialize_float_with_default(s, "strafe_max_linear_speed_scalar", scalars.strafe_max_linear_speed_scalar, 1.f);
        serialize_float_with_default(s, "strafe_max_linear_acceleration_scalar",
                                     scalars.strafe_max_linear_acceleration_scalar, 1.f);
        serialize_float_with_default(s, "max_linear_acceleration_scalar", scalars.max_linear_acceleration_scalar, 1.f);
    }

    json_schema_property make_json_schema_unit_physics_move_limits_scalars()
    {
        json_schema_object object;
        for (const char* name :
             {"max_linear_speed_scalar", "max_linear_deceleration_scalar", "max_angular_speed_scalar",
              "max_angular_acceleration_scalar", "max_angular_deceleration_scalar", "strafe_max_linear_speed_scalar",
              "strafe_max_linear_acceleration_scalar", "max_linear_acceleration_scalar"})
        {
            object.add_property(name, json_schema_property::from_type(json_schema_type::number));
        }
        return json_schema_property::from_object(std::move(object));
    }

    u32 make_checksum(const unit_physics_move_limits_scalars& scalars)
    {
        const std::array<f32, 8> values = {
            scalars.max_linear_speed_scalar,
            scalars.max_linear_deceleration_scalar,
            scalars.max_angular_speed_scalar,
            scalars.max_angular_acceleration_scalar,
            scalars.max_angular_deceleration_scalar,
            scalars.strafe_max_linear_speed_scalar,
            scalars.strafe_max_linear_acceleration_scalar,
            scalars.max_linear_acceleration_scalar,
        };
        return make_list_checksum(values, [](f32 value) { return fletcher32_of(value); });
    }
} // namespace velk
