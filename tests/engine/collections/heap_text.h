#pragma once

#include <string>

namespace velk::testing
{
    // A text long enough to live on the heap, so that an element lost,
    // destroyed twice or written outside its container shows up under the
    // address sanitizer.
    inline std::string text(int i)
    {
        return "element number " + std::to_string(i) + " with a heap-allocated text";
    }
} // namespace velk::testing
