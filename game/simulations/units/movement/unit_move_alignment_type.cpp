#include "game/simulations/units/movement/unit_move_alignment_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_move_alignment_type value)
    {
        static constexpr std::array<std::string_view, 3> names = {
            "yaw",
            "pitch",
            "roll",
        };
        if (value == unit_move_alignment_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
