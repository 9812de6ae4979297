#include "game/simulations/units/special_operations/special_operation_unit_duration_start_condition.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(special_operation_unit_duration_start_condition value)
    {
        static constexpr std::array<std::string_view, 3> names = {
            "immediately",
            "when_planet_is_not_enemy",
            "when_gravity_well_has_no_attackable_enemy_units",
        };
        if (value == special_operation_unit_duration_start_condition::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
