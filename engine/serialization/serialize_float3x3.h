#pragma once

#include "engine/math/float3x3.h"

#include <string_view>

namespace velk
{
    class serializer;

    // A float3x3 under a key as a fixed-size array of its nine floats in the
    // order they are stored (row by row) on one line. It adds no error of its
    // own: an array of another length is the reader's size mismatch.
    void serialize_float3x3(serializer& s, std::string_view key, float3x3& value);
} // namespace velk
