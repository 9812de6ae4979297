#include "game/simulations/players/victory/military_victory_type.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(military_victory_type type)
    {
        switch (type)
        {
        case military_victory_type::none:
            return "none";
        case military_victory_type::planets:
            return "planets";
        case military_victory_type::planets_and_ships:
            return "planets_and_ships";
        case military_victory_type::count:
            VELK_ASSERT(false);
            break;
        }
        return "???";
    }
} // namespace velk
