#include "game/simulations/units/levels/unit_levels_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_levels_type value)
    {
        static constexpr std::array<std::string_view, 2> names = {
            "experience",
            "fixed",
        };
        if (value == unit_levels_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
