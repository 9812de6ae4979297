#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class player;
    class simulation;
    class unit;

    // A player's culture. So far its rates from research and the wells and
    // planets where its culture dominates; the spread itself comes with the
    // player territory.
    class player_culture
    {
      public:
        void update(simulation&) {}

        // The decay rate and propagation scalar of the last entries of the
        // definition's lists whose prerequisites the player meets (0 without
        // one or without a culture part). The all-culture-known and
        // detection flags come with the research's special subjects.
        void update_from_research(const player& owner);
        // The well's dominant culture became the player's: the well, and
        // its first fixture when that is a planet, join the lists (neither
        // may be there yet); the player's modifiers recompute.
        void add_dominant_culture_gravity_well(simulation& simulation, player& owner, unit& gravity_well);

        // The culture spread settled a well's dominant culture anew (it was
        // established or lost): the well refreshes what follows its dominant
        // culture, its planet's culture modifiers first; a player whose
        // culture is now established there lists the well.
        static void on_gravity_well_dominant_culture_changed(simulation& simulation, unit& gravity_well);

        f32 decay_rate = 0.f;
        f32 propagation_rate_scalar = 0.f;
        bool is_all_culture_known = false;
        bool is_provide_detection_with_dominant_culture_enabled = false;
        std::vector<unit*> dominant_culture_planets;
        std::vector<unit*> dominant_culture_gravity_wells;
    };
} // namespace velk
