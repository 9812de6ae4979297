#pragma once

#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/notifications/ship_notification_type.h"

#include <array>

namespace velk
{
    class serializer;

    // When a large ship last raised each kind of ship notification; none yet
    // at creation.
    struct ship_notifications_state
    {
        // One per ship_notification_type.
        std::array<simulation_tick, static_cast<std::size_t>(ship_notification_type::count)> last_notification_ticks{};
    };

    // "last_notification_ticks": the four ticks, none included.
    void serialize(serializer& s, ship_notifications_state& state);
} // namespace velk
