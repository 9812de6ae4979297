#pragma once

#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // The "ai" part of a player definition. So far the names computer
    // players of the faction take; the rest comes with the computer players.
    struct player_ai_definition
    {
        std::vector<std::string> ai_names;
    };

    // "ai_names", left out when empty.
    void serialize(serializer& s, player_ai_definition& definition);
} // namespace velk
