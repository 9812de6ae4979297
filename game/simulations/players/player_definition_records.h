#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

namespace velk
{
    class serializer;
    class unit_definition;

    // One level of a player's planets: what reaching it costs and how much
    // experience bombing such a planet to neutral gives.
    struct player_planet_level
    {
        asset_values upgrade_price;
        // Seconds.
        f32 upgrade_duration = 0.f;
        f32 experience_given_on_bombed_to_neutral = 0.f;
    };

    void serialize(serializer& s, player_planet_level& level);

    // One level of planet surveying.
    struct player_planet_surveying_level
    {
        asset_values upgrade_price;
        // Seconds.
        f32 upgrade_duration = 0.f;
    };

    void serialize(serializer& s, player_planet_surveying_level& level);

    // The ship that builds structures and the special operation it belongs to.
    struct player_structure_builder_definition
    {
        resource_ptr<unit_definition> ship;
        velk::special_operation_unit_kind special_operation_unit_kind;
    };

    void serialize(serializer& s, player_structure_builder_definition& builder);
} // namespace velk
