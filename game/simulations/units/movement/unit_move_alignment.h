#pragma once

#include "engine/math/angle.h"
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
} // namespace velk
