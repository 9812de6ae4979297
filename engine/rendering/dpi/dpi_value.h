#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // A DPI and the user-interface scale that goes with it (96 DPI is 1.0).
    // The scale is kept as chosen: fitting the GUI to a small display gives
    // scales that are not the DPI over 96.
    struct dpi_value
    {
        u32 dpi = 96;
        f32 scale = 1.0f;

        friend bool operator==(const dpi_value&, const dpi_value&) = default;
    };
} // namespace velk
