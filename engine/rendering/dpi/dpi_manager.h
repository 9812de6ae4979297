#pragma once

#include "engine/math/int2.h"
#include "engine/rendering/dpi/dpi_source.h"

#include <optional>

namespace velk
{
    // The scale factors of the GUI: the user-interface scale of the actual
    // DPI (96 DPI is 1.0) and the fit of the current display size into
    // 1920 x 1080. One per process, set by the application's window.
    class dpi_manager
    {
      public:
        static dpi_manager& get();

        void set_actual_dpi(u32 dpi) { _actual_dpi = dpi; }
        void set_current_display_size(int2 size) { _current_display_size = size; }

        // The factor of a source; asserts and answers 0 for any other value.
        f32 get_scale(dpi_source source) const;

      private:
        std::optional<u32> _actual_dpi;
        int2 _current_display_size{1920, 1080};
    };
} // namespace velk
