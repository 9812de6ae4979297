#pragma once

#include "engine/debugging/performance_monitor.h"

namespace velk
{
    // Samples one of the simulation's timing counters for its lifetime.
    class simulation_counter_sample
    {
      public:
        explicit simulation_counter_sample(performance_monitor& monitor) : _monitor(monitor)
        {
            _monitor.begin_sample(false);
        }
        ~simulation_counter_sample() { _monitor.end_sample(); }

        simulation_counter_sample(const simulation_counter_sample&) = delete;
        simulation_counter_sample& operator=(const simulation_counter_sample&) = delete;

      private:
        performance_monitor& _monitor;
    };
} // namespace velk
