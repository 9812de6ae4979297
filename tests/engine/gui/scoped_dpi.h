#pragma once

#include "engine/rendering/dpi/dpi_manager.h"

#include <optional>

namespace velk::testing
{
    // Sets the process's actual DPI and display size for one test and puts
    // the previous ones back.
    class scoped_dpi
    {
      public:
        explicit scoped_dpi(dpi_value actual, int2 display_size = {1920, 1080})
            : _previous(dpi_manager::get().get_actual_dpi())
        {
            dpi_manager::get().set_actual_dpi(actual);
            dpi_manager::get().set_current_display_size(display_size);
        }

        ~scoped_dpi()
        {
            if (_previous.has_value())
            {
                dpi_manager::get().set_actual_dpi(*_previous);
            }
            dpi_manager::get().set_current_display_size({1920, 1080});
        }

        scoped_dpi(const scoped_dpi&) = delete;
        scoped_dpi& operator=(const scoped_dpi&) = delete;

      private:
        std::optional<dpi_value> _previous;
    };
} // namespace velk::testing
