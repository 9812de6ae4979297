#include "game/simulations/units/structures/structure_role.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(structure_role value)
    {
        static constexpr std::array<std::string_view, 5> names = {
            "unit_factory", "exotic_factory", "defense", "extractor", "super_weapon",
        };
        if (value == structure_role::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
