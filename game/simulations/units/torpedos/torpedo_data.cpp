#include "game/simulations/units/torpedos/torpedo_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/units/links/unit_links.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void torpedo_data::set_target(simulation&, unit* target)
    {
        if (unit* previous = get_target())
        {
            add_unit_link_change(unit_link_change_kind::remove, *this_unit.get(), *previous);
        }
        _target_destination.reset();
        if (target != nullptr)
        {
            add_unit_link_change(unit_link_change_kind::add, *this_unit.get(), *target);
            _target_destination = destination{target, std::nullopt};
        }
    }


    void serialize(serializer& s, torpedo_data& data)
    {
        serialize_optional(s, "target_destination", data._target_destination);
        serialize(s, "enable_steering_time_offset", data.enable_steering_time_offset);
        serialize(s, "can_retarget", data.can_retarget);
    }
} // namespace velk
