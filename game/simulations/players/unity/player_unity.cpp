#include "game/simulations/players/unity/player_unity.h"

#include "game/simulations/players/unity/player_unity_definition.h"

#include <algorithm>

namespace velk
{
    void player_unity::update_mana_limits(const player_unity_definition& definition)
    {
        max_mana = std::max(0.f, definition.base_max_mana);
        mana_restore_rate = std::max(0.f, definition.base_mana_restore_rate);
    }
} // namespace velk
