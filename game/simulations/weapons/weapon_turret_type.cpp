#include "game/simulations/weapons/weapon_turret_type.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(weapon_turret_type type)
    {
        switch (type)
        {
        case weapon_turret_type::none:
            return "none";
        case weapon_turret_type::gimbal:
            return "gimbal";
        case weapon_turret_type::biaxial:
            return "biaxial";
        case weapon_turret_type::count:
            break;
        }
        VELK_ASSERT(false);
        return "???";
    }
} // namespace velk
