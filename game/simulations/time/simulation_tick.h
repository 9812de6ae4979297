#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    struct simulation_tick_tag;

    // When, in whole ticks of 10 ms; no value means no tick. Prints as its
    // count or "none".
    using simulation_tick = named_integral<u32, simulation_tick_tag>;
} // namespace velk
