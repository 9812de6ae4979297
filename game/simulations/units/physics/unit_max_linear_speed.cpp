#include "game/simulations/units/physics/unit_max_linear_speed.h"

#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    f32 get_unit_max_linear_speed(const unit& moving)
    {
        if (!moving.has_physics_data())
        {
            return 0.f;
        }
        return moving.get_physics_data().move_limits.max_linear_speed;
    }
} // namespace velk
