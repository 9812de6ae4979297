#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The tracks along which a planet develops; the first five are
    // development tracks.
    enum class planet_track_type : u32
    {
        defense = 0,
        logistics = 1,
        commerce = 2,
        mining = 3,
        research = 4,
        surveying = 5,
        count = 6,
    };

    // The track's name; the count asserts and gives "???", anything beyond
    // it gives "".
    std::string_view planet_track_type_to_string(planet_track_type type);

    inline std::string_view to_string(planet_track_type type)
    {
        return planet_track_type_to_string(type);
    }
} // namespace velk
