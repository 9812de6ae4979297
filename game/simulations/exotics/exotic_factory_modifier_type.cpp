#include "game/simulations/exotics/exotic_factory_modifier_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(exotic_factory_modifier_type value)
    {
        static constexpr std::array<std::string_view, 1> names = {
            "build_time",
        };
        if (value == exotic_factory_modifier_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
