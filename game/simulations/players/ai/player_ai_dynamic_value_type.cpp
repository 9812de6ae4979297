#include "game/simulations/players/ai/player_ai_dynamic_value_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(player_ai_dynamic_value_type value)
    {
        static constexpr std::array<std::string_view, 5> names = {
            "constant", "per_planet_count", "per_max_supply", "per_built_supply", "per_used_military_slots_at_planet",
        };
        if (value == player_ai_dynamic_value_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
