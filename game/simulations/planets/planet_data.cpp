#include "game/simulations/planets/planet_data.h"

#include "engine/utility/assert.h"

namespace velk
{
    planet_data::planet_data(u64 player_data_count)
    {
        VELK_ASSERT(_player_data_array.empty());
        _player_data_array.resize(player_data_count);
    }
} // namespace velk
