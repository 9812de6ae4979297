#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/planets/planet_track_type.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"

#include <vector>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // A culture value a player has once it meets the prerequisites.
    struct player_culture_rate_definition
    {
        research_prerequisites prerequisites;
        f32 value = 0.f;

        friend bool operator==(const player_culture_rate_definition&, const player_culture_rate_definition&) = default;
    };

    void serialize(serializer& s, player_culture_rate_definition& definition);

    // A modifier a dominant culture applies to the planets of its gravity
    // well: the last value whose research the culture's player meets.
    struct player_culture_planet_modifier
    {
        planet_modifier_type modifier_type = planet_modifier_type::max_civilian_structure_slots;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        std::vector<player_culture_rate_definition> values;

        friend bool operator==(const player_culture_planet_modifier&, const player_culture_planet_modifier&) = default;
    };

    // "modifier_type", "value_behavior", "values" (each "value" and
    // "prerequisites").
    void serialize(serializer& s, player_culture_planet_modifier& modifier);
    // The type + the behaviour + the weighted values (F(value) + the
    // prerequisites each).
    u32 make_checksum(const player_culture_planet_modifier& modifier);

    // A planet track level from which the owner's planets give culture,
    // once the owner meets the research.
    struct player_planet_track_level_culture_provider
    {
        // Unset: the provider never applies.
        static constexpr i32 no_minimum_level = 2147483647;

        planet_track_type track_type = planet_track_type::commerce;
        i32 minimum_level = no_minimum_level;
        research_prerequisites prerequisites;
        f32 rate = 0.f;
        f32 resistance_rate = 0.f;

        friend bool operator==(const player_planet_track_level_culture_provider&,
                               const player_planet_track_level_culture_provider&) = default;
    };

    // "track_type" (by name), "minimum_level", "prerequisites" (left out
    // when empty), "rate" and "resistance_rate" (default 0).
    void serialize(serializer& s, player_planet_track_level_culture_provider& provider);
    // The track type + the minimum level + the prerequisites + F of the two rates.
    u32 make_checksum(const player_planet_track_level_culture_provider& provider);

    // The "culture" part of a player definition. So far the decay and
    // propagation rates by research and the planet track level providers;
    // the modifiers, spawns and insurgency come with the territory.
    struct player_culture_definition
    {
        std::vector<player_culture_rate_definition> decay_rates;
        std::vector<player_culture_rate_definition> propagation_rates;
        // For the planets of its own and its synergy partners in a gravity
        // well where the culture is established; the enemy ones for every
        // other owner's planets there.
        std::vector<player_culture_planet_modifier> friendly_planet_modifiers;
        std::vector<player_culture_planet_modifier> enemy_planet_modifiers;
        std::vector<player_planet_track_level_culture_provider> planet_track_level_culture_providers;

        friend bool operator==(const player_culture_definition&, const player_culture_definition&) = default;
    };

    // "decay_rates", "propagation_rates", "friendly_planet_modifiers",
    // "enemy_planet_modifiers" and "planet_track_level_culture_providers",
    // each left out when empty.
    void serialize(serializer& s, player_culture_definition& definition);
    u32 make_checksum_player_culture_definition(const player_culture_definition& definition);
    // Each planet track level provider's "rate" and "resistance_rate" are
    // at least 0 and one of them above 0; each planet modifier has a value.
    void validate_player_culture_definition(const player_culture_definition& definition, validation_error_sink& errors);
} // namespace velk
