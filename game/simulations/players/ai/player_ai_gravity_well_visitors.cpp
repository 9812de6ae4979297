#include "game/simulations/players/ai/player_ai_gravity_well_visitors.h"

#include "game/simulations/players/player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace player_ai_gravity_well_visitors_detail
    {
        // The planet that is the well's first fixture; none otherwise.
        unit* find_first_fixture_planet(const unit& gravity_well)
        {
            const gravity_well_data* data = gravity_well.get_gravity_well_data();
            if (data == nullptr || data->get_fixtures().empty() || !data->get_fixtures().front()->is_planet())
            {
                return nullptr;
            }
            return data->get_fixtures().front();
        }

        bool has_cease_fire(const player& ai_player, const player& other)
        {
            return other.get_player_index().has_value() &&
                   ai_player.alliances.has_alliance(player_alliance_type::cease_fire, other.get_player_index().value());
        }
    } // namespace player_ai_gravity_well_visitors_detail

    bool nearest_own_planets_visitor::operator()(unit& gravity_well, f64 walk_distance)
    {
        unit* const planet = player_ai_gravity_well_visitors_detail::find_first_fixture_planet(gravity_well);
        if (planet == nullptr || planet->get_owner_player() == nullptr)
        {
            return true;
        }
        const player& owner = *planet->get_owner_player();
        if (&owner == &_ai_player)
        {
            if (_planets.empty() || walk_distance <= _best_distance)
            {
                _planets.push_back(planet);
                _best_distance = walk_distance;
            }
            return false;
        }
        if (player_ai_gravity_well_visitors_detail::has_cease_fire(_ai_player, owner))
        {
            return true;
        }
        return &gravity_well == _start_gravity_well;
    }

    bool enemy_planet_seen_visitor::operator()(unit& gravity_well, f64)
    {
        unit* const planet = player_ai_gravity_well_visitors_detail::find_first_fixture_planet(gravity_well);
        if (planet != nullptr && planet->get_owner_player() != nullptr)
        {
            const player& owner = *planet->get_owner_player();
            if (&owner != &_ai_player && owner.is_playable() &&
                !player_ai_gravity_well_visitors_detail::has_cease_fire(_ai_player, owner))
            {
                _is_enemy_planet_seen = true;
            }
        }
        return false;
    }
} // namespace velk
