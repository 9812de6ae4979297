#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class serializer;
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

        const std::vector<pending_planet_bombing>& get_pending_planet_bombings() const
        {
            return _pending_planet_bombings;
        }

        // "pending_planet_bombings". A bombing keeps nothing yet, so data
        // that holds some is a reader error.
        friend void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager);
        // The ordered sum of the records' checksums (0 each, so far).
        u32 make_checksum() const;

      private:
        std::vector<pending_planet_bombing> _pending_planet_bombings;
    };

    void serialize_pending_planet_bombings(serializer& s, pending_planet_bombing_manager& manager);
} // namespace velk
