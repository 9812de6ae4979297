#pragma once

#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_entity.h"

namespace velk
{
    class simulation;

    // An ability of a unit, used by hand or cast automatically.
    // Its state comes with its own subsystem.
    class ability final : public definition_entity<ability_definition>
    {
      public:
        using definition_entity::definition_entity;

        // The passive actions' run; the flag is false on the tick's run.
        void update_passive(simulation&, bool) {}
        // The active actions' run.
        void update_active(simulation&) {}
    };
} // namespace velk
