#include "game/uniforms/unit_uniforms.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

namespace velk
{
    void serialize(serializer& s, unit_ai_uniforms& ai)
    {
        serialize(s, "pathfinding_threat_avoidance_base", ai.pathfinding_threat_avoidance_base);
        serialize(s, "pathfinding_threat_avoidance_scalar", ai.pathfinding_threat_avoidance_scalar);
        serialize(s, "auto_order_engagement_range", ai.auto_order_engagement_range);
    }

    void unit_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_reference_patch(s, "default_phase_lane", default_phase_lane);
        uniform_patch::serialize_reference_patch(s, "default_rally_point", default_rally_point);
        uniform_patch::serialize_value_patch(s, "scuttle_duration", scuttle_duration);
        uniform_patch::serialize_value_patch(s, "damage_scalar_per_additive_defensive_value",
                                             damage_scalar_per_additive_defensive_value);
        uniform_patch::serialize_value_patch(s, "ai", ai);
    }

    void unit_uniforms::reset_for_patches()
    {
        default_phase_lane.set_id({});
        default_rally_point.set_id({});
        scuttle_duration = 0.f;
        damage_scalar_per_additive_defensive_value = 0.f;
        ai = {};
    }

    void unit_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_text_checksum(default_phase_lane.get_id().get_text()) +
                   make_text_checksum(default_rally_point.get_id().get_text()) + fletcher32_of(scuttle_duration) +
                   fletcher32_of(damage_scalar_per_additive_defensive_value) +
                   fletcher32_of(ai.pathfinding_threat_avoidance_base) +
                   fletcher32_of(ai.pathfinding_threat_avoidance_scalar) +
                   fletcher32_of(ai.auto_order_engagement_range);
    }

    void unit_uniforms::validate(uniforms_validation_params& params)
    {
        check_non_negative(params, "damage_scalar_per_additive_defensive_value",
                           damage_scalar_per_additive_defensive_value);
        check_non_negative(params, "pathfinding_threat_avoidance_base", ai.pathfinding_threat_avoidance_base);
        check_greater_than_zero(params, "pathfinding_threat_avoidance_scalar", ai.pathfinding_threat_avoidance_scalar);
        check_greater_than_zero(params, "auto_order_engagement_range", ai.auto_order_engagement_range);
    }
} // namespace velk
