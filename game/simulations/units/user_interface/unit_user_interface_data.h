#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/units/user_interface/unit_alert.h"

#include <optional>

#include <optional>

namespace velk
{
    // What the client's interface keeps on a unit: never saved, never
    // checksummed. The interface must have let go of the unit before it is
    // destroyed.
    struct unit_user_interface_data
    {
        unit_user_interface_data() = default;
        ~unit_user_interface_data();

        unit_user_interface_data(const unit_user_interface_data&) = delete;
        unit_user_interface_data& operator=(const unit_user_interface_data&) = delete;

        bool _is_under_cursor_in_view = false;
        bool _is_under_cursor_in_hud = false;
        bool _is_selected = false;
        bool _is_bandboxed = false;
        // Steady-clock times in nanoseconds (get_monotonic_nanoseconds):
        // when the unit's rally point lines were last revealed, and when its
        // current alert started. A new alert replaces the type and the time.
        std::optional<i64> _rally_lines_reveal_time;
        std::optional<i64> _alert_start_time;
        unit_alert_type _alert_type = unit_alert_type::ping_attention;
        u32 _player_bookmark_ref_count = 0;
        u32 _hud_notification_ref_count = 0;
        named_integral<u32> _hud_selection_unit_sub_group;
    };
} // namespace velk
