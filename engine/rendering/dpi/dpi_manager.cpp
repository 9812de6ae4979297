#include "engine/rendering/dpi/dpi_manager.h"

#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    dpi_manager& dpi_manager::get()
    {
        static dpi_manager instance;
        return instance;
    }

    f32 dpi_manager::get_scale(dpi_source source) const
    {
        switch (source)
        {
        case dpi_source::user_interface:
            VELK_ASSERT(_actual_dpi.has_value());
            return _actual_dpi.has_value() ? _actual_dpi->scale : 1.f;
        case dpi_source::current_display_size:
            return std::min(static_cast<f32>(_current_display_size.y) / 1080.f,
                            static_cast<f32>(_current_display_size.x) / 1920.f);
        default:
            VELK_ASSERT(false);
            return 0.f;
        }
    }
} // namespace velk
