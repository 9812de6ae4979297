#include "game/simulations/units/fleets/fleet_data.h"

#include "engine/collections/collection_functions.h"

namespace velk
{
    void fleet_data::remove_unit(unit& member)
    {
        remove_value(_units, &member);
        if (_leader == &member)
        {
            _leader = nullptr;
        }
    }
} // namespace velk
