#include "game/simulations/simulation_weapon_firing.h"

#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

#include <vector>

namespace velk
{
    void fire_due_weapon_requests(weapon& weapon, f64 now, const simulation_units& units, const weapon_fire& fire)
    {
        std::vector<weapon_fire_request>& requests = weapon.fire_at_target_requests;
        for (std::size_t i = 0; i < requests.size();)
        {
            if (requests[i].fire_time > now)
            {
                ++i;
                continue;
            }
            const weapon_fire_request request = requests[i];
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
            unit* const target = units.find_unit(request.target_unit_id);
            if (target != nullptr && weapon.owner_unit != nullptr &&
                target->get_current_gravity_well() == weapon.owner_unit->get_current_gravity_well())
            {
                fire(*target, request.distance_to_target);
            }
        }
    }
} // namespace velk
