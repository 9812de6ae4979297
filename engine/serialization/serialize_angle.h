#pragma once

#include "engine/math/angle.h"

#include <string_view>

namespace velk
{
    class serializer;

    // An angle under a key as its degrees. Reading stores the degrees and
    // radians = degrees * angle::radians_per_degree; a failed read gives 0
    // for both. Writing writes the degrees as they are.
    void serialize_angle_degrees(serializer& s, std::string_view key, angle& value);

    // Left out when the degrees equal the default's (an ordered comparison,
    // so a NaN is not written); an absent key reads as the default's degrees.
    // A present value that fails to read keeps the previous degrees; the
    // radians are made from the degrees either way.
    void serialize_angle_degrees_with_default(serializer& s, std::string_view key, angle& value,
                                              const angle& default_value);
} // namespace velk
