#pragma once

#include "engine/math/int2.h"
#include "engine/math/rect.h"

#include <memory>
#include <string>

namespace velk
{
    class reflected_value;

    // Integer pairs and rectangles as rows that expand into their parts.
    // The pair kinds show "x, y" and take such text; the rectangle shows its
    // four edges and is edited through them only.

    // Parts "width" and "height".
    std::shared_ptr<reflected_value> make_shared_reflected_size_value(std::string name, int2* size);
    // Parts "x" and "y".
    std::shared_ptr<reflected_value> make_shared_reflected_int2_value(std::string name, int2* value);
    // Parts "left", "top", "right", "bottom".
    std::shared_ptr<reflected_value> make_shared_reflected_rect_value(std::string name, rect* value);
} // namespace velk
