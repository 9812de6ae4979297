#pragma once

#include "engine/math/color.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/buffs/time_action_execution_state.h"
#include "game/simulations/entities/definition_entity.h"

#include <array>

namespace velk
{
    class player;

    // An effect of a buff drawn in its owner's colours: the two colours and
    // whether they changed since the effect last took them.
    struct buff_player_colored_effect_slot
    {
        color primary;
        color secondary;
        bool has_changed = false;
    };

    // A buff that changes a unit while it lasts. A buff starts pending; the
    // rest of its life and state comes with its own subsystem.
    class buff final : public definition_entity<buff_definition>
    {
      public:
        using definition_entity::definition_entity;

        // "<buff({status} : {definition name})[{id}]>".
        std::string to_string() const override;

        time_action_execution_state time_action_state;
        // The player whose buff it is, none for a buff of no player.
        player* owner_player = nullptr;
        std::array<buff_player_colored_effect_slot, 2> player_colored_effect_slots{};
    };
} // namespace velk
