#pragma once

#include "engine/math/angle.h"
#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/research/research_prerequisites.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class unit_item_definition;
    class validation_error_sink;
    class weapon_definition;

    // The arc a turret may turn through on one axis.
    struct weapon_arc_definition
    {
        angle min_angle;
        angle max_angle;
        std::optional<angle> initial_angle;
        // Radians, computed whenever the arc is read.
        f32 center = 0.f;
        f32 half_width = 0.f;

        void update_center_and_half_width();
    };

    // "min_angle", "max_angle" (degrees) and the optional "initial_angle".
    void serialize(serializer& s, weapon_arc_definition& arc);
    // F of min, max, the initial angle (0 when unset), centre and half width, in radians.
    u32 make_checksum(const weapon_arc_definition& arc);
    json_schema_property make_json_schema_weapon_arc_definition();
    // Range, sum, order and initial-angle rules, the arc's key first in each message.
    void validate_weapon_arc_definition(const weapon_arc_definition& arc, std::string_view key,
                                        validation_error_sink& errors);

    // One weapon mount of a unit: which weapon, where it sits and how far
    // its turret turns, and what the mount needs before it fires.
    struct unit_weapon_definition
    {
        resource_ptr<weapon_definition> weapon;
        named_integral<u8> min_required_stage_index;
        resource_ptr<unit_item_definition> required_unit_item;
        research_prerequisites required_research_prerequisites;
        std::string mesh_point;
        float3 weapon_position;
        std::vector<float3> non_turret_muzzle_positions;
        float3 forward{0.f, 0.f, 1.f};
        float3 up{0.f, 1.f, 0.f};
        weapon_arc_definition yaw_arc;
        weapon_arc_definition pitch_arc;
        // From forward and up, computed whenever the mount is read.
        float3x3 basis;
        float3x3 inverse_basis;

        void update_basis();
    };

    // The mount's keys in file order; the basis is derived after reading.
    void serialize(serializer& s, unit_weapon_definition& mount);
    // The weapon id, the stage index, the item id, the prerequisites, the
    // position, the muzzles, forward, up, both bases and both arcs.
    u32 make_checksum(const unit_weapon_definition& mount);
    json_schema_property make_json_schema_unit_weapon_definition();
    // The weapon exists, the arcs, forward and up, the stage index and the
    // required item.
    void validate_unit_weapon_definition(const unit_weapon_definition& mount, validation_error_sink& errors,
                                         const unit_definition& definition);
} // namespace velk
