#include "game/simulations/players/player_human_state.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view player_human_state_to_string(player_human_state state)
    {
        static constexpr std::array<std::string_view, 3> player_human_state_names = {"none", "connected",
                                                                                     "not_connected"};
        return name_from_table(player_human_state_names, static_cast<u64>(state));
    }
} // namespace velk
