#include "game/simulations/simulation_memory_pools.h"

#include "game/simulations/entities/entity_pools.h"

namespace velk
{
    void simulation_memory_pools::reset(std::unique_ptr<entity_pools>& holder, bool preallocate)
    {
        holder.reset();
        holder = std::make_unique<entity_pools>(preallocate);
    }
} // namespace velk
