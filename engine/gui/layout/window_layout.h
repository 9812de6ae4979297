#pragma once

#include "engine/gui/layout/margins.h"
#include "engine/math/rect.h"
#include "engine/rendering/dpi/dpi_source.h"
#include "engine/utility/integer_types.h"

#include <memory>
#include <string>
#include <string_view>

namespace velk
{
    class reflected_value;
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

        // The pixel width the window needs: the width at the scale of the
        // layout's DPI source, rounded up, plus (unless centred) the left and
        // right margins added first and then scaled the same way.
        i32 get_horizontal_extent() const;
        // The same with the height and the top and bottom margins.
        i32 get_vertical_extent() const;

        // The window's area inside the parent's area: aligned by the extents
        // (or filling the parent on a stretched axis), then shrunk by the
        // margins at the user-interface scale, whatever the layout's source;
        // a centred axis ignores its margins. Never inside out.
        rect compute_area(const rect& parent) const;

        // The layout as a read-only object for the developer property view:
        // "margins", "width", "height", "horizontal_alignment" and
        // "vertical_alignment", bound to the given layout, which must outlive
        // the value.
        static std::shared_ptr<reflected_value> reflect(std::string name, const window_layout& layout);
    };

    // The margins as an object value of the four sides, shown as
    // "left, top, right, bottom"; read-only, bound to the given margins.
    std::shared_ptr<reflected_value> make_shared_reflected_margins_value(std::string name, const margins& value);

    // A layout aligned left and top travels as one "area" {"top_left",
    // "size"} (its left and top margins and its size); any other as
    // "margins", "width", "height" and the two alignments, each left out at
    // its default. "dpi_source" follows, left out for the user interface.
    void serialize(serializer& s, window_layout& layout);
} // namespace velk
