#include "game/simulations/units/orders/unit_orders.h"

#include "engine/utility/assert.h"

namespace velk
{
    void unit_orders::update(simulation&, f32 time_elapsed)
    {
        VELK_ASSERT(time_elapsed > 0.f);
    }
} // namespace velk
