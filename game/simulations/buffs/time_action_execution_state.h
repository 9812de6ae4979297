#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;

    // How far a buff's time actions have run: for each of the definition's
    // (at most three) time actions, the number of its intervals that had
    // come due at the buff's last update.
    struct time_action_execution_state
    {
        std::array<i32, 3> _time_action_execution_interval_count{};
    };

    // The three counters as a fixed array of exactly three integers under
    // "time_action_execution_interval_count".
    void serialize_time_action_execution_state(serializer& s, time_action_execution_state& state);
} // namespace velk
