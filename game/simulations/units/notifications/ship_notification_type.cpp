#include "game/simulations/units/notifications/ship_notification_type.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    std::string_view to_string(ship_notification_type value)
    {
        static constexpr std::array<std::string_view, 4> names = {"shields_down", "armor_down", "became_crippled",
                                                                  "destroyed"};
        return name_from_table(names, static_cast<u64>(value));
    }
} // namespace velk
