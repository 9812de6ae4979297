#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/uniforms.h"

namespace velk
{
    // The three floats of the unit uniforms' "ai" object: how strongly the
    // strategic path finder avoids wells held by enemies, and how far units
    // engage on their own.
    struct unit_ai_uniforms
    {
        f32 pathfinding_threat_avoidance_base = 0.f;
        f32 pathfinding_threat_avoidance_scalar = 0.f;
        f32 auto_order_engagement_range = 0.f;
    };
    // The three floats by their names.
    void serialize(serializer& s, unit_ai_uniforms& ai);

    // The uniforms group "unit": game-wide constants about units that no
    // single unit definition owns. So far the phase-lane definition, the
    // scuttle duration, the armour damage scalar and the "ai" constants that
    // the simulation reads; the other keys come with the units.
    class unit_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "default_phase_lane", "default_rally_point", "scuttle_duration",
        // "damage_scalar_per_additive_defensive_value" and "ai" (the three
        // floats as a whole), each replaced when the patch has it.
        void serialize_patch(serializer& s) override;
        // Every value back to empty and 0.
        void reset_for_patches() override;
        // The text checksums of the phase lane's and the rally point's ids plus the Fletcher-32 of
        // the bits of the scuttle duration, the damage scalar and each "ai"
        // float.
        void make_checksum(u32& checksum) const override;
        // The damage scalar and the threat-avoidance base ">= 0", the
        // threat-avoidance scalar and the engagement range "> 0".
        void validate(uniforms_validation_params& params) override;

        resource_ptr<unit_definition> default_phase_lane;
        // The unit a player's rally point is made of.
        resource_ptr<unit_definition> default_rally_point;
        // Seconds.
        f32 scuttle_duration = 0.f;
        f32 damage_scalar_per_additive_defensive_value = 0.f;
        unit_ai_uniforms ai;
    };
} // namespace velk
