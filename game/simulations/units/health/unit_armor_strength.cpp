#include "game/simulations/units/health/unit_armor_strength.h"

#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    f32 get_unit_armor_strength(const unit& armored)
    {
        const unit_health_definition* const health = armored.get_definition()->health.get();
        if (health == nullptr || health->levels.empty())
        {
            return 0.f;
        }
        const std::size_t level = armored.get_levels() != nullptr ? armored.get_levels()->level : 0;
        return health->levels[std::min(level, health->levels.size() - 1)].armor_strength;
    }
} // namespace velk
