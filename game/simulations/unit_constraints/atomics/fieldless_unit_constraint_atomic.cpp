#include "game/simulations/unit_constraints/atomics/fieldless_unit_constraint_atomic.h"

#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    fieldless_unit_constraint_atomic::~fieldless_unit_constraint_atomic() = default;

    bool can_ever_hyperspace_unit_constraint_atomic::evaluate(simulation&, const player*, const unit*,
                                                              const unit& target, const unit_constraint_context*,
                                                              const unit_constraint_params*) const
    {
        return target.get_definition()->hyperspace != nullptr;
    }

    bool can_ever_move_unit_constraint_atomic::evaluate(simulation&, const player*, const unit*, const unit& target,
                                                        const unit_constraint_context*,
                                                        const unit_constraint_params*) const
    {
        const unit_physics_definition* physics = target.get_definition()->physics.get();
        return physics != nullptr && physics->can_move_linear;
    }
} // namespace velk
