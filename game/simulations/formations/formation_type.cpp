#include "game/simulations/formations/formation_type.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view to_string(formation_type type)
    {
        static constexpr std::array<std::string_view, 2> names = {"ships_and_structures", "strikecraft_only"};
        return name_from_table(names, static_cast<u64>(type));
    }
} // namespace velk
