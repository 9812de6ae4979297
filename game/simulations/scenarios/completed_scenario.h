#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/ai/player_ai_difficulty.h"

#include <string>

namespace velk
{
    class serializer;

    // One scenario the player finished, kept in the player's
    // ".completed_scenarios" file.
    struct completed_scenario
    {
        std::string scenario_id;
        bool is_scenario_from_mod = false;
        f32 duration_in_seconds = 0.f;
        player_ai_difficulty lowest_ai_difficulty = player_ai_difficulty::easy;
    };

    // "scenario_id", "is_scenario_from_mod", "duration_in_seconds",
    // "lowest_ai_difficulty" (a number; one outside the difficulties is a
    // reader error and keeps the value).
    void serialize(serializer& s, completed_scenario& scenario);
} // namespace velk
