#pragma once

#include <memory>

namespace velk
{
    class entity_pools;

    // The set of entity memory pools that the simulations of one owner share.
    // The application makes one set sized for the largest games when it
    // starts, a game client makes an empty set, and the game server chooses
    // by its setup.
    struct simulation_memory_pools
    {
        // Replaces the set in the holder by a new one built with the flag and
        // destroys the previous set, whose pools report the objects still
        // out. No registry may use the previous set any more.
        static void reset(std::unique_ptr<entity_pools>& holder, bool preallocate);
    };
} // namespace velk
