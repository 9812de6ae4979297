#pragma once

#include "engine/math/float3.h"

#include <string_view>

namespace velk
{
    class serializer;

    // A float3 under a key as a fixed-size array of its three components x,
    // y, z on one line. It adds no error of its own: an array of another
    // length is the reader's size mismatch.
    void serialize_float3(serializer& s, std::string_view key, float3& value);
    // The same as an element array of the enclosing array, so that lists of
    // positions read and write through the generic vector helpers.
    void serialize_element(serializer& s, float3& value);
} // namespace velk
