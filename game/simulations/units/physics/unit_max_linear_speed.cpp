#include "game/simulations/units/physics/unit_max_linear_speed.h"

#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    f32 get_unit_max_linear_speed(const unit& moving)
    {
        if (!moving.has_physics_data() || moving.get_definition()->physics == nullptr)
        {
            return 0.f;
        }
        return moving.get_definition()->physics->max_linear_speed;
    }
} // namespace velk
