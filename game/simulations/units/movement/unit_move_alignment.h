#pragma once

#include "engine/math/angle.h"
#include "engine/math/float3x3.h"
#include "game/simulations/units/movement/unit_move_alignment_type.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;

    // How a unit turns relative to a direction: about which axis family, by
    // which angle, with an optional roll after it.
    struct unit_move_alignment
    {
        unit_move_alignment_type type = unit_move_alignment_type::yaw;
        velk::angle angle;
        std::optional<velk::angle> post_alignment_roll_angle;
        bool allow_opposite_angle = false;

        friend bool operator==(const unit_move_alignment&, const unit_move_alignment&) = default;
    };

    // "type", "angle" (degrees), "post_alignment_roll_angle" (optional,
    // degrees), "allow_opposite_angle".
    void serialize(serializer& s, unit_move_alignment& alignment);
    // type + F(angle in radians) + F(post roll in radians) when set + b(allow_opposite_angle).
    u32 make_checksum(const unit_move_alignment& alignment);
    json_schema_property make_json_schema_unit_move_alignment();

    // The run-time copy of an alignment that move segments and orbit goals
    // keep: the type as a number and the angles in radians.
    struct unit_move_alignment_state
    {
        unit_move_alignment_type type = unit_move_alignment_type::yaw;
        f32 angle = 0.f;
        std::optional<f32> post_alignment_roll_angle;
        bool allow_opposite_angle = false;

        static unit_move_alignment_state from_alignment(const unit_move_alignment& alignment);

        friend bool operator==(const unit_move_alignment_state&, const unit_move_alignment_state&) = default;
    };

    // "type" (a number; one above 2 is a reader error that leaves the
    // field), "angle", "post_alignment_roll_angle" (optional),
    // "allow_opposite_angle"; angles in radians, finite.
    void serialize(serializer& s, unit_move_alignment_state& state);
    // type + F(angle) + F(post roll) when set + 1 when the opposite angle is allowed.
    u32 make_checksum(const unit_move_alignment_state& state);

    // v rotated about the axis by the angle; negated when the state allows
    // the opposite angle and the result points against the reference.
    float3 rotate_for_alignment(const unit_move_alignment_state& state, const float3& v, const float3& axis, f32 angle,
                                const float3& reference);
    // The orientation the alignment asks for toward the direction, given the
    // current rotation (rows right, up, forward).
    float3x3 make_alignment_rotation(const unit_move_alignment_state& state, const float3& direction,
                                     const float3x3& current_rotation);
} // namespace velk
