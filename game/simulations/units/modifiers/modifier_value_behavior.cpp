#include "game/simulations/units/modifiers/modifier_value_behavior.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(modifier_value_behavior value)
    {
        static constexpr std::array<std::string_view, 2> names = {
            "additive",
            "scalar",
        };
        if (value == modifier_value_behavior::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
