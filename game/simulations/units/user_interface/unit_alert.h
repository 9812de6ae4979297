#pragma once

#include "engine/math/color.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class serializer;

    // What a unit's alert is about; the names key the alert definitions.
    enum class unit_alert_type : u32
    {
        ping_attention = 0,
        ping_attack = 1,
        ping_defend = 2,
        rallied_to = 3,
        positive_buff = 4,
        negative_buff = 5,
        targeted_by_ability = 6,
        count = 7,
    };
    // The value's name; the count asserts and gives "???".
    std::string_view to_string(unit_alert_type value);

    // How the client draws one unit state; the names key its resource tables.
    enum class unit_user_interface_status : u32
    {
        none = 0,
        under_cursor = 1,
        bandboxed = 2,
        selected = 3,
        sub_selected = 4,
        owner_fleet_under_cursor = 5,
        owner_fleet_bandboxed = 6,
        owner_fleet_sub_selected = 7,
        count = 8,
    };
    std::string_view to_string(unit_user_interface_status value);

    // How an alert of one type shows: its length, its blink between the two
    // colours (0: none) and the fade over its last part.
    struct unit_alert_definition
    {
        f32 total_duration = 0.f;
        f32 blink_duration = 0.f;
        f32 fade_duration = 0.f;
        color min_color;
        color max_color;

        // Whether an alert started elapsed_nanoseconds ago still shows: the
        // whole milliseconds since its start, in seconds, below the total.
        bool is_showing(i64 elapsed_nanoseconds) const;

        friend bool operator==(const unit_alert_definition&, const unit_alert_definition&) = default;
    };

    // "total_duration", "blink_duration", "fade_duration" (seconds),
    // "min_color", "max_color" (hex text).
    void serialize(serializer& s, unit_alert_definition& definition);
} // namespace velk
