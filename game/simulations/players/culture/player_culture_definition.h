#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

#include <vector>

namespace velk
{
    class serializer;

    // A culture value a player has once it meets the prerequisites.
    struct player_culture_rate_definition
    {
        research_prerequisites prerequisites;
        f32 value = 0.f;

        friend bool operator==(const player_culture_rate_definition&, const player_culture_rate_definition&) = default;
    };

    void serialize(serializer& s, player_culture_rate_definition& definition);

    // The "culture" part of a player definition. So far the decay and
    // propagation rates by research; the providers, spawns and insurgency
    // come with the territory.
    struct player_culture_definition
    {
        std::vector<player_culture_rate_definition> decay_rates;
        std::vector<player_culture_rate_definition> propagation_rates;

        friend bool operator==(const player_culture_definition&, const player_culture_definition&) = default;
    };

    // "decay_rates" and "propagation_rates", each left out when empty.
    void serialize(serializer& s, player_culture_definition& definition);
    u32 make_checksum_player_culture_definition(const player_culture_definition& definition);
} // namespace velk
