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

    std::optional<u64> player::get_unit_skin_group_index(const unit_definition& definition) const
    {
        for (const auto& [chosen_definition, group_index] : _unit_skin_group_indices)
        {
            if (chosen_definition == &definition)
            {
                return group_index;
            }
        }
        return std::nullopt;
    }

    void player::set_unit_skin_group_index(const unit_definition& definition, u64 group_index)
    {
        for (auto& [chosen_definition, chosen_index] : _unit_skin_group_indices)
        {
            if (chosen_definition == &definition)
            {
                chosen_index = group_index;
                return;
            }
        }
        _unit_skin_group_indices.emplace_back(&definition, group_index);
    }
} // namespace velk
