#include "game/simulations/units/unit.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    unit::unit(const unit_definition& definition)
        : definition_entity(definition), _without_physics_data(std::make_unique<unit_without_physics_data>()),
          _rendering_data(*this)
    {
    }

    unit::~unit()
    {
        VELK_ASSERT(_current_gravity_well == nullptr);
    }

    bool unit::is_gravity_well() const
    {
        return get_definition()->gravity_well != nullptr;
    }

    void unit::set_current_gravity_well(unit* gravity_well)
    {
        if (gravity_well != nullptr)
        {
            VELK_ASSERT(_current_gravity_well == nullptr);
        }
        else
        {
            VELK_ASSERT(_current_gravity_well != nullptr);
        }
        _current_gravity_well = gravity_well;
    }

    const galaxy_transform& unit::get_transform() const
    {
        return get_tick_transforms().basis;
    }

    const unit_tick_transforms& unit::get_tick_transforms() const
    {
        return _without_physics_data->transforms;
    }

    unit_tick_transforms& unit::get_tick_transforms()
    {
        return _without_physics_data->transforms;
    }

    void unit::set_transform(const galaxy_transform& transform)
    {
        unit_tick_transforms& transforms = get_tick_transforms();
        transforms.previous_basis = transform;
        transforms.basis = transform;
        transforms.previous_position_after_gravity_well_displacement = transform.position;
        transforms.basis_velocity = {};
    }

    std::string unit::to_string() const
    {
        return fmt::format("<unit({})[{}]>", get_definition()->get_name(), get_id().value());
    }
} // namespace velk
