#pragma once

#include "engine/math/int2.h"

#include <string_view>

namespace velk
{
    class serializer;

    // An int2 under a key as a fixed-size array of x and y on one line.
    void serialize_int2(serializer& s, std::string_view key, int2& value);

    // The same as an element array.
    void serialize_int2_element(serializer& s, int2& value);

    // Left out when both components equal the default's; an absent key
    // reads as the default.
    void serialize_int2_with_default(serializer& s, std::string_view key, int2& value, const int2& default_value);
} // namespace velk
