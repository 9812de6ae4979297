#include "game/simulations/units/user_interface/unit_bar_size.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_bar_size value)
    {
        static constexpr std::array<std::string_view, 2> names = {
            "normal",
            "large",
        };
        if (value == unit_bar_size::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
