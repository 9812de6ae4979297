#pragma once

#include "engine/math/float3.h"
#include "engine/math/transform.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/build/unit_build_kind.h"

#include <optional>
#include <vector>

namespace velk
{
    class ability_definition;
    class json_schema_property;
    class serializer;
    class unit_definition;
    class unit_mutation_uniforms;
    class validation_error_sink;

    // The unit-factory part of a unit definition: the kinds of unit it
    // builds and how.
    struct unit_factory_definition
    {
        std::vector<unit_build_kind> build_kinds;
        std::optional<float3> default_rally_point_offset;
        std::optional<hashed_string> required_mutation;
        std::optional<resource_ptr<ability_definition>> required_ability;
        f32 build_rate_scalar = 1.f;
        bool will_spawn_units_in_hyperspace = false;
        // Seconds.
        f32 spawn_units_in_hyperspace_delay_duration = 0.f;
        transform base_build_point;

        // Where, in the factory's space, a unit of the definition is built:
        // with the unit's build point offset o, the basis of the base build
        // point and its position plus o turned by that basis (so the base
        // position turns too); the base build point unchanged otherwise.
        transform get_build_point(const unit_definition& built) const;
        // Whether a listed build kind resolved to the index.
        bool supports_build_kind(u64 uniforms_index) const;
        bool has_build_kind(const unit_build_kind& kind) const;
    };

    // The keys in field order; the delay only for hyperspace spawning, the
    // base build point only otherwise.
    void serialize(serializer& s, unit_factory_definition& definition);
    // The build kinds, the offset, mutation and ability when set, the scalar,
    // the switch, the delay and the base build point.
    u32 make_checksum(const unit_factory_definition& definition);
    json_schema_property make_json_schema_unit_factory_definition();
    // Build kinds, the mutation (against the catalogue, when one is given),
    // the ability, the scalar and the delay.
    void validate_unit_factory_definition(const unit_factory_definition& definition, validation_error_sink& errors,
                                          const unit_mutation_uniforms* mutations);
} // namespace velk
