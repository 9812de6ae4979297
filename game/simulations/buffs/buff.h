#pragma once

#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/buffs/time_action_execution_state.h"
#include "game/simulations/entities/definition_entity.h"

namespace velk
{
    // A buff that changes a unit while it lasts. A buff starts pending; the
    // rest of its life and state comes with its own subsystem.
    class buff final : public definition_entity<buff_definition>
    {
      public:
        using definition_entity::definition_entity;

        // "<buff({status} : {definition name})[{id}]>".
        std::string to_string() const override;

        time_action_execution_state time_action_state;
    };
} // namespace velk
