#include "game/simulations/units/movement/unit_can_hyperspace_now.h"

#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    bool can_unit_hyperspace_now(const unit& moving)
    {
        const unit_hyperspace_definition* const hyperspace = moving.get_definition()->hyperspace.get();
        return hyperspace != nullptr && hyperspace->can_hyperspace_enabled_by_default;
    }
} // namespace velk
