#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // What an allied computer player is asked to do at a gravity well.
    enum class player_ai_directive_type : u32
    {
        attack = 0,
        defend = 1,
        count = 2,
    };
} // namespace velk
