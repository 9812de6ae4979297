#include "game/simulations/abilities/simulation_abilities.h"

#include "engine/collections/collection_functions.h"

namespace velk
{
    void simulation_abilities::release_ability(ability* released)
    {
        VELK_ASSERT(!released->is_released());
        released->set_released();
        try_remove_value(_abilities_with_active_actions, released);
        try_remove_value(_abilities_with_passive_actions, released);
        _registry.destroy_entity(released);
    }
} // namespace velk
