#pragma once

#include "engine/math/bounding_box.h"
#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // The "spatial" part every unit definition holds: the unit's size and
    // how it collides.
    struct unit_spatial_definition
    {
        f32 radius = 0.f;
        f32 surface_radius = 0.f;
        f32 line_of_sight_radius = 0.f;
        // The oriented collision box in the unit's frame.
        bounding_box box;
        bool can_collide = true;
        std::optional<i32> collision_rank;
        bool can_displace_target_on_collision = true;
        bool can_be_displaced_on_collision = true;

        friend bool operator==(const unit_spatial_definition&, const unit_spatial_definition&) = default;
    };

    // "radius", "surface_radius", "line_of_sight_radius" (default 0), "box"
    // (when not all zero), "can_collide" (default true), "collision_rank"
    // (optional), "can_displace_target_on_collision" and
    // "can_be_displaced_on_collision" (defaults: the value of "can_collide").
    void serialize(serializer& s, unit_spatial_definition& spatial);
    // F of the three radii and of the box's two float3 values, b(can_collide),
    // the rank (its value + 1 when set) and the two displacement flags.
    u32 make_checksum(const unit_spatial_definition& spatial);
    json_schema_property make_json_schema_unit_spatial_definition();
    // The collision rules between the radii, the box and the flags.
    void validate_unit_spatial_definition(const unit_spatial_definition& spatial, validation_error_sink& errors,
                                          const unit_definition& definition);
} // namespace velk
