#include "game/simulations/weapons/unit_weapons.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/weapons/weapon.h"

namespace velk
{
    weapon* unit_weapons::get_weapon(u8 index) const
    {
        if (!VELK_CHECK(index < _weapons.size()))
        {
            return nullptr;
        }
        return _weapons[index];
    }

    void unit_weapons::release_weapons(simulation& simulation)
    {
        for (weapon* each : _weapons)
        {
            each->set_released();
            simulation.get_weapons().destroy_entity(each);
        }
        _weapons.clear();
    }

    void serialize(serializer& s, unit_weapons& weapons)
    {
        serialize_entity_ptr_vector(s, "weapons", weapons._weapons);
    }

    u32 make_checksum(const unit_weapons& weapons)
    {
        return checksum_entity_ids(weapons._weapons);
    }
} // namespace velk
