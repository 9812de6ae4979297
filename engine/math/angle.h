#pragma once

#include "engine/utility/integer_types.h"

#include <bit>

namespace velk
{
    // An angle in radians, with the degrees it was made from kept beside it,
    // so that data written back holds exactly the degrees that were read.
    struct angle
    {
        // The radians of one degree: the float with bits 0x3C8EFA36, one unit
        // in the last place above the float nearest to pi / 180. Radians made
        // from degrees in data use exactly this, so they agree everywhere.
        static constexpr f32 radians_per_degree = std::bit_cast<f32>(0x3C8EFA36u);

        f32 radians = 0.f;
        f32 degrees = 0.f;

        static angle from_degrees(f32 degrees) { return angle{degrees * radians_per_degree, degrees}; }

        friend bool operator==(const angle&, const angle&) = default;
    };
} // namespace velk
