#pragma once

#include <vector>

namespace velk
{
    class simulation;

    // A bombing that lands on a planet later.
    struct pending_planet_bombing
    {
    };

    // The bombings on their way to planets. Adding and applying them come
    // with the planets.
    class pending_planet_bombing_manager
    {
      public:
        // Every bombing must have landed or been dropped.
        ~pending_planet_bombing_manager();

        // Applies the bombings whose time has come.
        void update(simulation&) {}

      private:
        std::vector<pending_planet_bombing> _pending_planet_bombings;
    };
} // namespace velk
