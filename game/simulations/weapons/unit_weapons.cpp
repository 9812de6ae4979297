#include "game/simulations/weapons/unit_weapons.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/weapons/weapon.h"

#include <algorithm>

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

    void unit_weapons::set_max_range_weapon(weapon* max_range_weapon)
    {
        if (!VELK_CHECK(max_range_weapon == nullptr ||
                        std::find(_weapons.begin(), _weapons.end(), max_range_weapon) != _weapons.end()))
        {
            return;
        }
        _max_range_weapon = max_range_weapon;
    }

    std::optional<f32> unit_weapons::get_max_weapon_range() const
    {
        if (_max_range_weapon == nullptr)
        {
            return std::nullopt;
        }
        return _max_range_weapon->range;
    }

    void unit_weapons::release_weapons(simulation& simulation)
    {
        _max_range_weapon = nullptr;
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
        serialize_entity_ptr(s, "max_range_weapon", weapons._max_range_weapon);
    }

    u32 make_checksum(const unit_weapons& weapons)
    {
        return checksum_entity_ids(weapons._weapons) + checksum_entity_id(weapons._max_range_weapon);
    }
} // namespace velk
