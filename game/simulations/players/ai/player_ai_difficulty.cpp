#include "game/simulations/players/ai/player_ai_difficulty.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(player_ai_difficulty value)
    {
        static constexpr std::array<std::string_view, 6> names = {
            "easy", "medium", "hard", "unfair", "nightmare", "impossible",
        };
        if (value == player_ai_difficulty::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
