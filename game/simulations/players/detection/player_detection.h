#pragma once

#include "engine/utility/named_integral.h"

#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // What a player sees. So far the gravity wells it tracks and the counter
    // of detection changes; the detection itself comes with the player
    // territory.
    class player_detection
    {
      public:
        const std::vector<unit*>& get_gravity_wells() const { return _gravity_wells; }
        void add_gravity_well(unit* gravity_well) { _gravity_wells.push_back(gravity_well); }
        void clear_gravity_wells() { _gravity_wells.clear(); }

        // Refreshes the player's data of the well's planets.
        void update_gravity_well_planets(simulation&, unit&) {}
        void update_all(simulation&, bool, bool) {}
        void add_fully_detected_phase_lane(simulation&, unit&) {}
        // Detects the gravity well of the NPC's initial home planet, once;
        // nothing without a planet or a well.
        void reveal_npc(simulation& simulation, const player& npc);

        // Counts changes that every player sees at once.
        named_integral<u32> change_counter{0};

        // "gravity_wells" (ids), "change_counter".
        friend void serialize(serializer& s, player_detection& detection);
        // The ordered id sum of the gravity wells + the change counter.
        friend u32 make_checksum(const player_detection& detection);

      private:
        std::vector<unit*> _gravity_wells;
    };

    void serialize(serializer& s, player_detection& detection);
    u32 make_checksum(const player_detection& detection);
} // namespace velk
