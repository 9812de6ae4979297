#include "engine/sounds/sound_group.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(sound_group group)
    {
        switch (group)
        {
        case sound_group::weapon_muzzle_light:
            return "weapon_muzzle_light";
        case sound_group::weapon_muzzle_medium:
            return "weapon_muzzle_medium";
        case sound_group::weapon_muzzle_heavy:
            return "weapon_muzzle_heavy";
        case sound_group::hit_hull:
            return "hit_hull";
        case sound_group::hit_shield:
            return "hit_shield";
        case sound_group::ability:
            return "ability";
        case sound_group::exhaust:
            return "exhaust";
        case sound_group::hyperspace_charge:
            return "hyperspace_charge";
        case sound_group::hyperspace_enter:
            return "hyperspace_enter";
        case sound_group::hyperspace_exit:
            return "hyperspace_exit";
        case sound_group::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
