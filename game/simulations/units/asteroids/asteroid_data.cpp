#include "game/simulations/units/asteroids/asteroid_data.h"

#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"

namespace velk
{
    void serialize(serializer& s, asteroid_data& data)
    {
        serialize_entity_ptr(s, "planet_owner", data.planet_owner);
        serialize_entity_ptr_vector(s, "attached_structures", data.attached_structures);
    }

    u32 make_checksum(const asteroid_data& data)
    {
        return checksum_entity_ids(data.attached_structures) + checksum_entity_id(data.planet_owner);
    }

    bool asteroid_data::check_teardown() const
    {
        const bool is_detached_from_planet = VELK_TEARDOWN_CHECK(planet_owner == nullptr, "_owner_planet == nullptr");
        return VELK_TEARDOWN_CHECK(attached_structures.empty(), "_attached_structures.empty()") &&
               is_detached_from_planet;
    }
} // namespace velk
