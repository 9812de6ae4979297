#include "game/simulations/units/health/unit_health.h"

namespace velk
{
    bool unit_health::try_make_dead(simulation&, const unit_death_context&)
    {
        if (_is_dead)
        {
            return false;
        }
        _is_dead = true;
        return true;
    }
} // namespace velk
