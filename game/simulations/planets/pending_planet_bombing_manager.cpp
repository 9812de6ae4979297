#include "game/simulations/planets/pending_planet_bombing_manager.h"

#include "engine/utility/assert.h"

namespace velk
{
    pending_planet_bombing_manager::~pending_planet_bombing_manager()
    {
        VELK_ASSERT(_pending_planet_bombings.empty());
    }
} // namespace velk
