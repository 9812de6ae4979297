#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>

namespace velk
{
    // One lobby seat as the game starts.
    struct player_slot
    {
        std::u16string name;
        u32 ai_difficulty = 0;
        u32 ai_behavior = 0;
        // A human connected to the game holds the seat.
        std::optional<u32> connection_id;

        friend bool operator==(const player_slot&, const player_slot&) = default;
    };
} // namespace velk
