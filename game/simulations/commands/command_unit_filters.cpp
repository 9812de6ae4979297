#include "game/simulations/commands/command_unit_filters.h"

#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    bool is_fleet_command_unit(const unit& candidate)
    {
        return candidate.get_fleet_data() != nullptr;
    }

    bool can_build_units_itself(const unit& candidate)
    {
        return candidate.get_unit_factory() != nullptr &&
               (!candidate.is_structure() || candidate.is_pseudo_structure());
    }

    bool can_rotate_command_unit(const unit& candidate)
    {
        const unit_physics_definition* physics = candidate.get_definition()->physics.get();
        return physics != nullptr && physics->can_move_angular;
    }

    bool can_move_command_unit(const unit& candidate)
    {
        const unit_physics_definition* physics = candidate.get_definition()->physics.get();
        if (physics == nullptr || !physics->can_move_linear || candidate.is_fully_unbuilt())
        {
            return false;
        }
        const unit* const gravity_well =
            candidate.is_gravity_well() ? &candidate : candidate.get_current_gravity_well();
        return gravity_well != nullptr || candidate.get_destination_gravity_well() != nullptr;
    }

    bool can_join_fleet_command_unit(const unit& candidate)
    {
        return !candidate.is_fleet() && !candidate.is_special_operation_unit() &&
               candidate.get_definition()->can_join_fleet;
    }

    bool is_valid_command_destination_unit(const unit& candidate)
    {
        if (const strikecraft_data* strikecraft = candidate.get_strikecraft_data();
            strikecraft != nullptr && strikecraft->is_docked)
        {
            return false;
        }
        return candidate.is_gravity_well() || candidate.get_current_gravity_well() != nullptr ||
               candidate.get_destination_gravity_well() != nullptr;
    }

    bool is_carrier_with_slot(const unit& candidate, u32 slot_index)
    {
        const carrier_data* carrier = candidate.get_carrier_data();
        return carrier != nullptr && slot_index < carrier->get_slot_count();
    }
} // namespace velk
