#pragma once

#include "engine/math/rect.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // Unscaled distances kept from the four edges of an area.
    struct margins
    {
        i32 left = 0;
        i32 top = 0;
        i32 right = 0;
        i32 bottom = 0;

        friend bool operator==(const margins&, const margins&) = default;

        // Each side times the actual DPI scale, rounded up.
        i32 get_dpi_scaled_left() const;
        i32 get_dpi_scaled_top() const;
        i32 get_dpi_scaled_right() const;
        i32 get_dpi_scaled_bottom() const;

        // The area shrunk by the scaled sides; it never turns inside out (the
        // right and bottom edges stop at the new left and top edges).
        rect deflate_rect_dpi_scaled(const rect& area) const;

        // The area grown outward by the sides at the given scale, for brushes
        // that reach beyond their window.
        rect inflate_rect_scaled(const rect& area, f32 scale) const;
    };

    // "left", "top", "right", "bottom", each left out when 0.
    void serialize(serializer& s, margins& value);
} // namespace velk
