#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/planets/planet_type.h"
#include "game/simulations/players/economy/asset_values.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_skin_definition;
    class validation_error_sink;

    // How many asteroids of one tier of the planet uniforms' asteroid lists.
    struct asteroid_tier_count
    {
        i32 tier = 0;
        int_range count;
    };

    // "tier", "count".
    void serialize(serializer& s, asteroid_tier_count& entry);

    // The asteroids of one kind spawned around a planet.
    struct asteroid_group
    {
        std::vector<asteroid_tier_count> tiers;
    };

    // "tiers".
    void serialize(serializer& s, asteroid_group& group);

    // What a planet becomes when it is destroyed.
    struct destroyed_planet_definition
    {
        resource_ptr<unit_skin_definition> skin;
        asset_values stripped_assets;
        exotic_type_count_vector stripped_exotics;
    };

    // "skin", "stripped_assets", "stripped_exotics".
    void serialize(serializer& s, destroyed_planet_definition& definition);
    json_schema_property make_json_schema_destroyed_planet_definition();

    // The planet part of a unit definition: the planet's type, where
    // structures may be placed, the asteroids spawned around it and its
    // destroyed form.
    struct planet_definition
    {
        velk::planet_type planet_type;
        f32 build_distance_from_inner_move_radius = 0.f;
        asteroid_group non_random_metal_asteroids;
        asteroid_group non_random_crystal_asteroids;
        asteroid_group random_metal_asteroids;
        asteroid_group random_crystal_asteroids;
        std::optional<destroyed_planet_definition> destroyed_planet;

        // The four asteroid groups in field order.
        std::array<const asteroid_group*, 4> get_asteroid_groups() const;
    };

    // The keys in field order; "destroyed_planet" only when set.
    void serialize(serializer& s, planet_definition& definition);
    // The type name's text checksum, F(build distance), per group the
    // ordered sum of tier + minimum + maximum, and the destroyed form.
    u32 make_checksum(const planet_definition& definition);
    json_schema_property make_json_schema_planet_definition();
    // Every tier's minimum count at least 0 ("'count' must be >= 0").
    void validate_asteroid_tier_counts(const planet_definition& definition, validation_error_sink& errors);
} // namespace velk
