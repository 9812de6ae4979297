#include "game/simulations/actions/effects/action_effect_size.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(action_effect_size value)
    {
        static constexpr std::array<std::string_view, 3> names = {
            "small_unit",
            "medium_unit",
            "large_unit",
        };
        if (value == action_effect_size::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
