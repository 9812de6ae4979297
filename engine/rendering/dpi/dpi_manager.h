#pragma once

#include "engine/math/int2.h"
#include "engine/rendering/dpi/dpi_source.h"
#include "engine/rendering/dpi/dpi_value.h"

#include <optional>

namespace velk
{
    // The scale factors of the GUI: the user-interface scale of the actual
    // DPI and the fit of the current display size into 1920 x 1080. One per
    // process; the application's window sets both.
    class dpi_manager
    {
      public:
        static dpi_manager& get();

        void set_actual_dpi(dpi_value value) { _actual_dpi = value; }
        const std::optional<dpi_value>& get_actual_dpi() const { return _actual_dpi; }
        void set_current_display_size(int2 size) { _current_display_size = size; }

        // The factor of a source: the actual scale, which must be known, or
        // the smaller of the display's width over 1920 and height over 1080.
        // Any other value asserts and answers 0.
        f32 get_scale(dpi_source source) const;

      private:
        std::optional<dpi_value> _actual_dpi;
        int2 _current_display_size{1920, 1080};
    };
} // namespace velk
