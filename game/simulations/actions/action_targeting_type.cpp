#include "game/simulations/actions/action_targeting_type.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 4> action_targeting_type_names = {"untargeted", "unit_targeted",
                                                                                 "position_targeted", "line_targeted"};
    } // namespace

    std::string_view to_string(action_targeting_type type)
    {
        return name_from_table(action_targeting_type_names, static_cast<u64>(type));
    }
} // namespace velk
