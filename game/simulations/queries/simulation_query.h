#pragma once

#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    // The base of every query object, which checks whether an action may be
    // taken before a command changes the simulation or the HUD offers it.
    class simulation_query
    {
      public:
        virtual ~simulation_query() = default;

        virtual simulation_query_status get_status() const = 0;

        bool is_ok() const { return get_status().is_ok(); }

      protected:
        simulation_query() = default;
        simulation_query(const simulation_query&) = default;
        simulation_query& operator=(const simulation_query&) = default;
    };
} // namespace velk
