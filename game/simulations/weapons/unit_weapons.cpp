#include "game/simulations/weapons/unit_weapons.h"

#include "engine/utility/assert.h"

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
} // namespace velk
