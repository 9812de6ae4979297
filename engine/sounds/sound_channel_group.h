#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The FMOD channel groups under the master group, used as indices.
    enum class sound_channel_group : u32
    {
        gui = 0,
        music = 1,
        dialogue = 2,
        effects = 3,
        movie = 4,
        count = 5,
    };

    std::string_view to_string(sound_channel_group group);
} // namespace velk
