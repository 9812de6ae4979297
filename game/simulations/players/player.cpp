#include "game/simulations/players/player.h"

#include "game/simulations/simulation.h"

namespace velk
{
    bool player::is_playable() const
    {
        return !_is_npc && _player_index.has_value() && _player_index.value() < playable_player_count;
    }

    void player::set_victory_state(simulation& simulation, u32 value, bool won)
    {
        VELK_ASSERT(!simulation.has_tick_thread() || simulation.is_in_execute_tick_thread());
        _victory_state = player_victory_state{value, won, 0};
    }
} // namespace velk
