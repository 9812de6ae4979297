#include "game/simulations/players/player_units.h"

#include "engine/collections/collection_functions.h"

namespace velk
{
    void player_units::add_unit(unit& owned)
    {
        add_unique(_units, &owned);
    }

    void player_units::remove_unit(unit& owned)
    {
        remove_value(_units, &owned);
    }
} // namespace velk
