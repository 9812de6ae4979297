#include "game/simulations/units/orders/simulation_unit_orders.h"

#include "engine/utility/assert.h"

namespace velk
{
    simulation_unit_orders::simulation_unit_orders(bool preallocate) : _pool("simulation_unit_orders", true)
    {
        // The order record comes with the unit orders; its slot size then.
        _pool.initialize(64, preallocate ? 10'000 : 0);
    }

    simulation_unit_orders::~simulation_unit_orders()
    {
        VELK_ASSERT(_order_count == 0);
    }
} // namespace velk
