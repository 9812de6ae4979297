#include "game/simulations/abilities/unit_abilities.h"

#include "engine/utility/assert.h"

namespace velk
{
    unit_abilities::~unit_abilities()
    {
        VELK_ASSERT(_abilities.empty());
    }
} // namespace velk
