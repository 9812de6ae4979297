#include "game/simulations/units/unit_ping_type.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_ping_type value)
    {
        static constexpr std::array<std::string_view, 3> names = {"attention", "attack", "defend"};
        return name_from_table(names, static_cast<u64>(value));
    }
} // namespace velk
