#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/research/research_subject_definition.h"

namespace velk
{
    // A subject of a player's research tree.
    // Its state comes with its own subsystem.
    class research_subject final : public definition_entity<research_subject_definition>
    {
      public:
        using definition_entity::definition_entity;
    };
} // namespace velk
