#include "game/simulations/unit_items/unit_item_type.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_item_type value)
    {
        static constexpr std::array<std::string_view, 3> names = {"ship_component", "planet_component", "planet_bonus"};
        return name_from_table(names, static_cast<u64>(value));
    }
} // namespace velk
