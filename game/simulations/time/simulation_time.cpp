#include "game/simulations/time/simulation_time.h"

#include "engine/utility/assert.h"

namespace velk
{
    void simulation_time::set_current_tick(simulation_tick tick)
    {
        VELK_LOG("Setting simulation current tick. tick={}", tick);
        VELK_ASSERT(!_current_tick.has_value());
        _current_tick = tick;
        _current_time = tick.has_value() ? static_cast<f64>(static_cast<u64>(tick.value()) * 10) * 0.001 : 0.0;
    }
} // namespace velk
