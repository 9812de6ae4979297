#pragma once

#include "engine/utility/assert.h"

namespace velk
{
    class player_mission;

    // A unit's place on a player mission's roster; none while the unit serves
    // no mission. The mission must have let the unit go before it is destroyed.
    struct player_mission_roster_member
    {
        player_mission_roster_member() = default;
        ~player_mission_roster_member() { VELK_ASSERT(_mission == nullptr); }

        player_mission_roster_member(const player_mission_roster_member&) = delete;
        player_mission_roster_member& operator=(const player_mission_roster_member&) = delete;

        player_mission* _mission = nullptr;
    };
} // namespace velk
