#include "game/simulations/units/damage/pending_damage_manager.h"

#include "engine/utility/assert.h"

namespace velk
{
    pending_damage_manager::~pending_damage_manager()
    {
        VELK_ASSERT(_pending_damages.empty());
        VELK_ASSERT(_added_during_update_pending_damages.empty());
    }
} // namespace velk
