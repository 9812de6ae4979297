#include "game/simulations/units/torpedos/torpedo_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void torpedo_data::change_target_destination(simulation&, const std::optional<destination>& new_destination)
    {
        if (unit* previous = get_target())
        {
            add_unit_link_change(unit_link_change_kind::remove, *this_unit.get(), *previous);
        }
        _target_destination = new_destination;
        if (unit* target = get_target())
        {
            add_unit_link_change(unit_link_change_kind::add, *this_unit.get(), *target);
        }
        else
        {
            _target_destination.reset();
        }
    }

    void torpedo_data::set_target(simulation& simulation, unit* target)
    {
        change_target_destination(simulation, target != nullptr
                                                  ? std::optional<destination>(destination{target, std::nullopt})
                                                  : std::nullopt);
    }

    void torpedo_data::set_target_destination(simulation& simulation)
    {
        VELK_ASSERT(!_target_destination.has_value());
        const unit& torpedo = *this_unit.get();
        const player* owner = torpedo.get_owner_player();
        const unit* gravity_well = torpedo.get_current_gravity_well();
        if (torpedo.get_health().is_dead() || owner == nullptr || gravity_well == nullptr ||
            gravity_well->get_gravity_well_data()->get_player_data(owner->get_player_index()) == nullptr)
        {
            return;
        }
        // The candidates within the distance the torpedo covers in the
        // retarget range come from the weapons' target search; until it
        // lands no candidate is found and the torpedo stays without target.
        change_target_destination(simulation, std::nullopt);
    }

    void torpedo_data::start_move_to_target(simulation& simulation)
    {
        VELK_ASSERT(_target_destination.has_value());
        unit& torpedo = *this_unit.get();
        if (!_target_destination.has_value() || !torpedo.has_physics_data())
        {
            return;
        }
        const bool stop_at_goal = false;
        torpedo.get_physics_data().set_go_to_position_goal(simulation, torpedo, unit_move_segment_id{}, std::nullopt,
                                                           *_target_destination, float3(0.f, 1.f, 0.f), stop_at_goal,
                                                           0.f, enable_steering_time_offset);
    }

    void torpedo_data::update(simulation& simulation)
    {
        const unit& torpedo = *this_unit.get();
        if (torpedo.get_operational_status(false) != 1)
        {
            return;
        }
        if (const unit* target = get_target(); target != nullptr && !target->get_health().is_dead())
        {
            return;
        }
        change_target_destination(simulation, std::nullopt);
        if (!can_retarget)
        {
            return;
        }
        set_target_destination(simulation);
        if (_target_destination.has_value())
        {
            start_move_to_target(simulation);
        }
    }

    void serialize(serializer& s, torpedo_data& data)
    {
        serialize_optional(s, "target_destination", data._target_destination);
        serialize(s, "enable_steering_time_offset", data.enable_steering_time_offset);
        serialize(s, "can_retarget", data.can_retarget);
    }
} // namespace velk
