#pragma once

#include "game/simulations/time/simulation_tick.h"

#include <array>

namespace velk
{
    class serializer;

    // When a large ship last raised each kind of ship notification; none yet
    // at creation.
    struct ship_notifications_state
    {
        std::array<simulation_tick, 4> last_notification_ticks{};
    };

    // "last_notification_ticks": the four ticks, none included.
    void serialize(serializer& s, ship_notifications_state& state);
} // namespace velk
