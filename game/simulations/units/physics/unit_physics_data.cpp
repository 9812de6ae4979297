#include "game/simulations/units/physics/unit_physics_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"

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

    void unit_physics_data::apply_gravity_well_displacement(f32 step_seconds)
    {
        VELK_ASSERT(step_seconds > 0.f);
        transforms.previous_basis = transforms.basis;
        transforms.basis.position = transforms.basis.position + gravity_well_displacement;
        transforms.previous_position_after_gravity_well_displacement =
            transforms.previous_basis.position + gravity_well_displacement;
        gravity_well_displacement = {};
    }

    void serialize(serializer& s, unit_rigid_body& body)
    {
        serialize_finite_float3(s, "force", body.force);
        serialize_finite_float3(s, "linear_acceleration", body.linear_acceleration);
        serialize_finite_float3(s, "linear_velocity", body.linear_velocity);
        serialize_finite(s, "linear_speed", body.linear_speed);
        serialize_finite_float3(s, "torque", body.torque);
        serialize_finite_float3(s, "angular_acceleration", body.angular_acceleration);
        serialize_finite_float3(s, "angular_velocity", body.angular_velocity);
        serialize_finite(s, "angular_speed", body.angular_speed);
    }

    void serialize(serializer& s, unit_physics_data& data)
    {
        entity_id unit_id = data.get_unit_id();
        serialize_raw_id(s, "unit_id", unit_id);
        data.set_unit_id(unit_id);
        serialize(s, "transforms", data.transforms);
        serialize(s, "rigid_body", data.rigid_body);
        serialize(s, "is_building", data.is_building);
    }

    u32 make_checksum(const unit_physics_data& data, simulation_checksum_quality)
    {
        const unit_tick_transforms& transforms = data.transforms;
        const unit_rigid_body& body = data.rigid_body;
        return data.get_unit_id().raw_value() + fletcher32_of(transforms.basis.basis) +
               make_checksum_double3(transforms.basis.position) + fletcher32_of(transforms.previous_basis.basis) +
               make_checksum_double3(transforms.previous_basis.position) +
               make_checksum_double3(transforms.previous_position_after_gravity_well_displacement) +
               fletcher32_of(transforms.basis_velocity) + fletcher32_of(body.force) +
               fletcher32_of(body.linear_acceleration) + fletcher32_of(body.linear_velocity) +
               fletcher32_of(body.linear_speed) + fletcher32_of(body.torque) +
               fletcher32_of(body.angular_acceleration) + fletcher32_of(body.angular_velocity) +
               fletcher32_of(body.angular_speed) + (data.is_building ? 1u : 0u);
    }
} // namespace velk
