#include "game/simulations/units/movement/unit_move_alignment.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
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

    unit_move_alignment_state unit_move_alignment_state::from_alignment(const unit_move_alignment& alignment)
    {
        unit_move_alignment_state state;
        state.type = alignment.type;
        state.angle = alignment.angle.radians;
        if (alignment.post_alignment_roll_angle.has_value())
        {
            state.post_alignment_roll_angle = alignment.post_alignment_roll_angle->radians;
        }
        state.allow_opposite_angle = alignment.allow_opposite_angle;
        return state;
    }

    void serialize(serializer& s, unit_move_alignment_state& state)
    {
        serialize_enum_by_value(s, "type", state.type);
        serialize_finite(s, "angle", state.angle);
        serialize_optional_finite(s, "post_alignment_roll_angle", state.post_alignment_roll_angle);
        serialize(s, "allow_opposite_angle", state.allow_opposite_angle);
    }

    u32 make_checksum(const unit_move_alignment_state& state)
    {
        u32 checksum = static_cast<u32>(state.type) + fletcher32_of(state.angle);
        if (state.post_alignment_roll_angle.has_value())
        {
            checksum += fletcher32_of(*state.post_alignment_roll_angle);
        }
        return checksum + (state.allow_opposite_angle ? 1u : 0u);
    }

    float3 rotate_for_alignment(const unit_move_alignment_state& state, const float3& v, const float3& axis, f32 angle,
                                const float3& reference)
    {
        const float3 rotated = v * float3x3::make_rotation_axis_angle(axis, angle);
        if (state.allow_opposite_angle && dot(rotated, reference) < 0.f)
        {
            return -rotated;
        }
        return rotated;
    }

    float3x3 make_alignment_rotation(const unit_move_alignment_state& state, const float3& direction,
                                     const float3x3& current_rotation)
    {
        const float3 world_up{0.f, 1.f, 0.f};
        float3 front = direction;
        float3 up = world_up;
        switch (state.type)
        {
        case unit_move_alignment_type::yaw:
            front = rotate_for_alignment(state, direction, world_up, state.angle, current_rotation.r2);
            break;
        case unit_move_alignment_type::pitch: {
            const float3 horizontal_right{current_rotation.r0.x, 0.f, current_rotation.r0.z};
            if (length(horizontal_right) > float3::min_normalize_length)
            {
                front = rotate_for_alignment(state, direction, normalize(horizontal_right), state.angle,
                                             current_rotation.r2);
            }
            break;
        }
        case unit_move_alignment_type::roll:
            up = rotate_for_alignment(state, world_up, direction, state.angle, current_rotation.r1);
            break;
        case unit_move_alignment_type::count:
            break;
        }
        if (state.post_alignment_roll_angle.has_value())
        {
            const float3 rolled = up * float3x3::make_rotation_axis_angle(front, *state.post_alignment_roll_angle);
            up = state.allow_opposite_angle && dot(rolled, up) < 0.f ? -rolled : rolled;
        }
        return float3x3::make_rotation_forward_up(front, up);
    }
} // namespace velk
