#pragma once

#include "engine/math/float3.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/build/unit_build_kind.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // A self-build time scalar that applies once its research is met.
    struct self_build_time_gravity_well_scalar
    {
        f32 value = 0.f;
        research_prerequisites prerequisites;
    };

    // The build part of a unit definition: the unit can be built, at a price,
    // by a factory of its build kind or by itself.
    struct unit_build_definition
    {
        // Seconds.
        f32 build_time = 0.f;
        asset_values price;
        exotic_type_count_vector exotic_price;
        research_prerequisites prerequisites;
        unit_build_kind build_kind;
        i32 supply_cost = 0;
        std::optional<f32> build_radius;
        std::optional<float3> build_point_offset;
        // Per relationship to the gravity well's owner: friendly, enemy, neutral.
        std::optional<std::array<std::vector<self_build_time_gravity_well_scalar>, 3>>
            self_build_time_gravity_well_scalars;
        bool auto_cast_instead_of_rally_when_built = false;
        bool can_update_build_progress_by_default = false;
        hashed_string build_group_id;
    };

    // The keys in field order; defaulted and optional keys left out when
    // they hold their defaults.
    void serialize(serializer& s, unit_build_definition& definition);
    // F(build_time), the price, the exotic price, the prerequisites, the build
    // kind's name, the supply cost, the optional radius, offset and scalars,
    // and the two flags; the build group id takes no part.
    u32 make_checksum(const unit_build_definition& definition);
    json_schema_property make_json_schema_unit_build_definition();
    // Times, prices, prerequisites, supply cost and build radius.
    void validate_unit_build_definition(const unit_build_definition& build, validation_error_sink& errors,
                                        const unit_definition& definition);
} // namespace velk
