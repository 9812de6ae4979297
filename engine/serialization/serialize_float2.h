#pragma once

#include "engine/math/float2.h"

#include <string_view>

namespace velk
{
    class serializer;

    // A float2 under a key as a fixed-size array of its two components x, y
    // on one line. It adds no error of its own: an array of another length
    // is the reader's size mismatch.
    void serialize_float2(serializer& s, std::string_view key, float2& value);
} // namespace velk
