#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/players/player_definition.h"

namespace velk
{
    // A player of a game: a human, a computer player or an NPC faction.
    // Its state comes with its own subsystem.
    class player final : public definition_entity<player_definition>
    {
      public:
        using definition_entity::definition_entity;
    };
} // namespace velk
