#pragma once

#include "engine/gui/layout/margins.h"
#include "engine/rendering/dpi/dpi_source.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class serializer;

    enum class horizontal_alignment : u32
    {
        center = 0,
        left = 1,
        right = 2,
        stretch = 3,
        count = 4,
    };

    enum class vertical_alignment : u32
    {
        center = 0,
        top = 1,
        bottom = 2,
        stretch = 3,
        count = 4,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view horizontal_alignment_to_string(horizontal_alignment value);
    std::string_view vertical_alignment_to_string(vertical_alignment value);

    inline std::string_view to_string(horizontal_alignment value)
    {
        return horizontal_alignment_to_string(value);
    }

    inline std::string_view to_string(vertical_alignment value)
    {
        return vertical_alignment_to_string(value);
    }

    // Where a window sits inside its parent's area, in unscaled pixels.
    struct window_layout
    {
        velk::margins margins;
        i32 width = 0;
        i32 height = 0;
        velk::horizontal_alignment horizontal_alignment = horizontal_alignment::stretch;
        velk::vertical_alignment vertical_alignment = vertical_alignment::stretch;
        velk::dpi_source dpi_source = dpi_source::user_interface;

        friend bool operator==(const window_layout&, const window_layout&) = default;
    };

    // A layout aligned left and top travels as one "area" {"top_left",
    // "size"} (its left and top margins and its size); any other as
    // "margins", "width", "height" and the two alignments, each left out at
    // its default. "dpi_source" follows, left out for the user interface.
    void serialize(serializer& s, window_layout& layout);
} // namespace velk
