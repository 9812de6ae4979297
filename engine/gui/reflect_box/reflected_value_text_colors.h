#pragma once

#include "engine/math/color.h"
#include "engine/reflection/reflected_value.h"

#include <array>
#include <string_view>

namespace velk
{
    class serializer;

    // The colour of each reflected_value_text_color, in value order.
    using reflected_value_text_colors = std::array<color, 6>;

    // An object under the key with one member per text colour, "white",
    // "red", "green", "dimmed_white", "dimmed_red" and "dimmed_green", each a
    // colour in hex text.
    void serialize_reflected_value_text_colors(serializer& s, std::string_view key,
                                               reflected_value_text_colors& colors);
} // namespace velk
