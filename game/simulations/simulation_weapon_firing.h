#pragma once

#include "engine/utility/integer_types.h"

#include <functional>

namespace velk
{
    class simulation_units;
    class unit;
    class weapon;

    // Fires at the target with the distance the request recorded.
    using weapon_fire = std::function<void(unit& target, f32 distance_to_target)>;

    // The firing step of one weapon, serially after the weapons' pass: each
    // queued request whose fire time has come (now at or past it) leaves the
    // list and is fired when its target still exists and sits in the same
    // gravity well as the weapon's owner, else it is dropped unfired.
    // Requests whose time has not come stay, in order.
    void fire_due_weapon_requests(weapon& weapon, f64 now, const simulation_units& units, const weapon_fire& fire);
} // namespace velk
