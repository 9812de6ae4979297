#pragma once

#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier.h"
#include "game/simulations/entities/entity_definition.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    // A buff that changes units while it lasts.
    // Read from its ".buff" file. So far its stacking limit, whether it
    // keeps its unit from being pushed by its first spawner and the
    // modifiers it gives its planet; the other fields come with the buffs.
    class buff_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::buff;

        buff_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // The id of the action value that caps how many buffs of the
        // definition one stack holds ("stacking_limit"); none for no limit.
        std::optional<std::string> stacking_limit;
        // The unit is not pushed apart from the buff's first spawner
        // ("disable_collision_displacement_with_first_spawner").
        bool disable_collision_displacement_with_first_spawner = true;
        // What the buff adds to the planet it lives on ("planet_modifiers").
        std::vector<buff_planet_modifier_entry> planet_modifiers;
    };
} // namespace velk
