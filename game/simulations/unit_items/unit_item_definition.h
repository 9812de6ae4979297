#pragma once

#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/unit_items/unit_item_type.h"

namespace velk
{
    // An item a unit can carry.
    // Read from its ".unit_item" file; so far its type, which every item
    // needs ("item_type", required); the other fields come with the items.
    class unit_item_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::unit_item;

        unit_item_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        unit_item_type item_type = unit_item_type::ship_component;
    };
} // namespace velk
