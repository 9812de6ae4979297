#include "game/simulations/units/physics/unit_physics_data.h"

namespace velk
{
    unit_physics_data::unit_physics_data(entity_id unit_id, const galaxy_transform& previous_transform,
                                         const galaxy_transform& transform)
        : _unit_id(unit_id)
    {
        transforms.previous_basis = previous_transform;
        transforms.basis = transform;
        transforms.previous_position_after_gravity_well_displacement = transform.position;
    }
} // namespace velk
