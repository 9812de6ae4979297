#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    // An item a unit carries.
    // Its state comes with its own subsystem.
    class unit_item final : public definition_entity<unit_item_definition>
    {
      public:
        using definition_entity::definition_entity;
    };
} // namespace velk
