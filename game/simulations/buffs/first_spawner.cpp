#include "game/simulations/buffs/first_spawner.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    first_spawner first_spawner::make(velk::unit& of)
    {
        return {&of, of.get_definition(), of.get_owner_player(), of.get_random_skin_offset()};
    }

    void first_spawner::forget_unit(const velk::unit& released)
    {
        if (unit == &released)
        {
            unit = nullptr;
        }
    }

    void serialize(serializer& s, std::string_view key, first_spawner& spawner)
    {
        begin_object(s, key);
        serialize_entity_ptr(s, "unit", spawner.unit);
        serialize_definition_ptr(s, "unit_definition", spawner.unit_definition);
        serialize_entity_ptr(s, "owner_player", spawner.owner_player);
        serialize(s, "random_skin_offset", spawner.random_skin_offset);
        end_object(s);
    }

    u32 make_checksum(const first_spawner& spawner)
    {
        const u32 definition =
            spawner.unit_definition != nullptr ? checksum_text(spawner.unit_definition->get_id().get_text()) : 0u;
        return spawner.random_skin_offset + checksum_entity_id(spawner.unit) + definition +
               checksum_entity_id(spawner.owner_player);
    }
} // namespace velk
