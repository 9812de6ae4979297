#pragma once

#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // The "victory_gui" part of a player definition: the victory types the
    // faction's interface presents, by name. Their texts and pictures come
    // with the victory.
    struct player_victory_gui_definition
    {
        std::vector<std::string> types;
    };

    // "types", left out when empty.
    void serialize(serializer& s, player_victory_gui_definition& definition);
} // namespace velk
