#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    class unit;

    // An item a unit carries.
    // Its state comes with its own subsystem.
    class unit_item final : public definition_entity<unit_item_definition>
    {
      public:
        using definition_entity::definition_entity;

        // The unit whose item slots hold the item; none while it is in a
        // player's inventory.
        unit* get_carrier() const { return _carrier; }
        void set_carrier(unit* carrier) { _carrier = carrier; }

      private:
        unit* _carrier = nullptr;
    };
} // namespace velk
