#include "game/simulations/units/strikecraft/strikecraft_data.h"

#include "engine/utility/assert.h"

namespace velk
{
    strikecraft_data::~strikecraft_data()
    {
        VELK_ASSERT(_owner_carrier == nullptr);
    }
} // namespace velk
