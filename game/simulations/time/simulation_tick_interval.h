#pragma once

#include <chrono>

namespace velk
{
    // The simulated time one tick advances the clock by; every update
    // interval of the simulation is a whole number of ticks.
    inline constexpr std::chrono::milliseconds simulation_tick_interval{10};
} // namespace velk
