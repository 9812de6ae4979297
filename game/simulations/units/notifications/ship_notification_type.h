#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a ship notification tells of a large ship; the value indexes the
    // ship's last notification ticks.
    enum class ship_notification_type : u32
    {
        shields_down = 0,
        armor_down = 1,
        became_crippled = 2,
        destroyed = 3,
        count = 4,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(ship_notification_type value);
} // namespace velk
