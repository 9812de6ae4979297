#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/limits/unit_limits.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    bool gravity_well_data::is_unit_limit_reached_for_player(const unit_definition& definition,
                                                             const player* player) const
    {
        if (player == nullptr)
        {
            return false;
        }
        const unit& self = get_unit();
        return unit_limits::is_scoped_limit_reached(*player, definition, self, get_gravity_well_kind(self));
    }
} // namespace velk
