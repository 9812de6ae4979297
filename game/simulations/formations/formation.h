#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/formations/formation_definition.h"

namespace velk
{
    class simulation;

    // Units that fly together in a formation behind a leader.
    // Its state comes with its own subsystem.
    class formation final : public definition_entity<formation_definition>
    {
      public:
        using definition_entity::definition_entity;

        // The formation's per-run update (its members and leader come with
        // the formations).
        void update(simulation&) {}
    };
} // namespace velk
