#pragma once

#include "game/simulations/abilities/ability_definition.h"
#include "game/simulations/entities/definition_entity.h"

namespace velk
{
    // An ability of a unit, used by hand or cast automatically.
    // Its state comes with its own subsystem.
    class ability final : public definition_entity<ability_definition>
    {
      public:
        using definition_entity::definition_entity;
    };
} // namespace velk
