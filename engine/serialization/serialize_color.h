#pragma once

#include "engine/math/color.h"

#include <string_view>

namespace velk
{
    class serializer;

    // A colour under a key as its hex text ("aarrggbb"). Text that does not
    // parse adds "failed to parse \"{text}\". key={key}" and keeps the colour.
    void serialize_color(serializer& s, std::string_view key, color& value);

    // The same as an element; the error is "Failed to parse color from '{text}'".
    void serialize_color_element(serializer& s, color& value);
} // namespace velk
