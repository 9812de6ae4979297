#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/utility/assert.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_plate.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/planet_uniforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velk
{
    namespace
    {
        constexpr f32 plate_half_turn = std::numbers::pi_v<f32>;

        // A pseudo structure of the well that turns with the plate: the
        // planet owner's, with a physics body that cannot move by itself.
        bool plate_is_immobile_pseudo_structure_of(const unit& each, const player* owner)
        {
            const unit_physics_definition* physics = each.get_definition()->physics.get();
            return each.get_owner_player() == owner && each.has_physics_data() &&
                   (physics == nullptr || physics->max_linear_speed == 0.f);
        }

        // The spin one step further toward the destination, the short way
        // round, never past it.
        f32 plate_step_toward(f32 current, f32 destination, f32 step)
        {
            if (current >= destination)
            {
                if (current - destination > plate_half_turn)
                {
                    // Forward through a whole turn.
                    f32 next = current + step;
                    if (next > plate_full_turn)
                    {
                        next -= plate_full_turn;
                        next = std::min(next, destination);
                    }
                    return next;
                }
                return std::max(current - step, destination);
            }
            if (destination - current > plate_half_turn)
            {
                // Backward through 0.
                f32 next = current - step;
                if (next < 0.f)
                {
                    next += plate_full_turn;
                    next = std::max(next, destination);
                }
                return next;
            }
            return std::min(current + step, destination);
        }
    } // namespace

    void planet_data::update_structure_plate_spin(simulation& simulation, f32 seconds)
    {
        VELK_ASSERT(_is_structure_plate_spin_changing);
        VELK_ASSERT(is_plate_spin_normalized(current_structure_plate_spin));
        VELK_ASSERT(is_plate_spin_normalized(destination_structure_plate_spin));
        if (destination_structure_plate_spin != current_structure_plate_spin)
        {
            const f32 speed = simulation.get_uniforms().planet.structure_plate_spin_speed;
            const f32 step = std::clamp(seconds * speed, 0.f, plate_full_turn);
            current_structure_plate_spin =
                plate_step_toward(current_structure_plate_spin, destination_structure_plate_spin, step);
        }
        for (unit* structure : structures)
        {
            if (is_structure_on_plate(*structure))
            {
                place_structure_on_plate(*structure);
            }
        }
        const unit* const well = this_unit->get_current_gravity_well();
        if (well != nullptr && well->get_gravity_well_data() != nullptr)
        {
            const player* const owner = this_unit->get_owner_player();
            for (unit* pseudo : well->get_gravity_well_data()->get_pseudo_structures())
            {
                if (plate_is_immobile_pseudo_structure_of(*pseudo, owner) && pseudo->get_structure_data() != nullptr &&
                    pseudo->get_structure_data()->plate_position.has_value())
                {
                    place_structure_on_plate(*pseudo);
                }
            }
        }
        if (destination_structure_plate_spin == current_structure_plate_spin)
        {
            _is_structure_plate_spin_changing = false;
            handle_structures_changed(simulation);
        }
    }

    void planet_data::set_structure_plate_spin(simulation& simulation, f32 spin)
    {
        destination_structure_plate_spin = normalize_plate_spin(spin);
        _is_structure_plate_spin_changing = true;
        simulation.get_units().add_planet_with_changing_structure_plate_spin(*this_unit.get());
        handle_structures_changed(simulation);
    }

    void planet_data::stop_structure_plate_spin(simulation& simulation)
    {
        _is_structure_plate_spin_changing = false;
        handle_structures_changed(simulation);
    }

    bool planet_data::is_structure_on_plate(const unit& structure) const
    {
        const structure_data* data = structure.get_structure_data();
        if (data == nullptr)
        {
            return false;
        }
        VELK_ASSERT(!data->is_pseudo_structure());
        return structure.get_owner_player() == this_unit->get_owner_player() &&
               data->get_attached_asteroid() == nullptr && structure.has_physics_data();
    }

    void planet_data::place_structure_on_plate(unit& structure) const
    {
        const structure_data* data = structure.get_structure_data();
        VELK_ASSERT(data != nullptr && data->plate_position.has_value());
        if (data == nullptr || !data->plate_position.has_value() || !structure.has_physics_data())
        {
            return;
        }
        const f32 angle = current_structure_plate_spin + data->plate_position->spin;
        const f32 distance = data->plate_position->offset;
        // The heading is measured about the up axis from +x toward -z.
        const f32 x = distance * std::cos(angle);
        const f32 z = -(distance * std::sin(angle));
        const double3 centre = this_unit->get_position();
        const double3 position{centre.x + static_cast<f64>(x), centre.y, centre.z + static_cast<f64>(z)};
        galaxy_transform& transform = structure.get_physics_data().transforms.basis;
        transform.position = position;
        transform.basis = get_plate_orientation(position);
    }

    float3x3 planet_data::get_plate_orientation(const double3& position) const
    {
        const float3 forward = (position - this_unit->get_position()).to_float3().get_normalized_or_x_axis();
        return float3x3::make_rotation_forward_up(forward, float3{0.f, 1.f, 0.f});
    }

    unit* planet_data::find_structure_plate_reference() const
    {
        const player* const owner = this_unit->get_owner_player();
        for (unit* structure : structures)
        {
            const structure_data* data = structure->get_structure_data();
            if (data != nullptr && data->get_attached_asteroid() == nullptr && structure->get_owner_player() == owner)
            {
                return structure;
            }
        }
        const unit* const well = this_unit->get_current_gravity_well();
        if (well != nullptr && well->get_gravity_well_data() != nullptr)
        {
            for (unit* pseudo : well->get_gravity_well_data()->get_pseudo_structures())
            {
                if (plate_is_immobile_pseudo_structure_of(*pseudo, owner))
                {
                    return pseudo;
                }
            }
        }
        return nullptr;
    }
} // namespace velk
