#include "game/simulations/abilities/ability_levels.h"

#include "game/simulations/abilities/ability.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    simulation_query_status increase_ability_level_query::get_status() const
    {
        if (!is_owner_player)
        {
            return simulation_query_status_type::increase_ability_level_ability_not_owned_by_player;
        }
        if (!has_internal_level_source)
        {
            return simulation_query_status_type::increase_ability_level_does_not_have_internal_level_source;
        }
        if (is_at_max_level)
        {
            return simulation_query_status_type::increase_ability_level_already_max_level;
        }
        if (owner_unit_level == 255)
        {
            return simulation_query_status_type::increase_ability_level_owner_has_no_levels;
        }
        if (required_unit_level != 255 && owner_unit_level < required_unit_level)
        {
            return simulation_query_status_type::increase_ability_level_owner_not_high_enough_level;
        }
        if (!has_unspent_ability_points)
        {
            return simulation_query_status_type::increase_ability_level_owner_has_no_available_ability_points;
        }
        return simulation_query_status_type::ok;
    }

    increase_ability_level_query get_increase_ability_level_query(const ability& raised, const unit& owner_unit,
                                                                  const player* asking_player)
    {
        increase_ability_level_query query;
        const ability_definition& definition = *raised.get_definition();
        query.is_owner_player = asking_player != nullptr && owner_unit.get_owner_player() == asking_player;
        query.has_internal_level_source =
            definition.level_source == ability_level_source::internal_level && !owner_unit.is_special_operation_unit();
        if (!query.has_internal_level_source)
        {
            return query;
        }
        query.is_at_max_level = raised.has_level() && raised.get_level() >= raised.get_max_level();
        if (!query.is_at_max_level)
        {
            const u64 next_level = raised.has_level() ? u64{raised.get_level()} + 1 : 0;
            if (next_level < definition.min_required_unit_levels.size())
            {
                query.required_unit_level = definition.min_required_unit_levels[static_cast<std::size_t>(next_level)];
            }
        }
        if (const unit_levels* levels = owner_unit.get_levels())
        {
            query.owner_unit_level = static_cast<u8>(std::min<u32>(levels->level, 254));
        }
        query.has_unspent_ability_points = owner_unit.get_abilities().unspent_ability_points > 0;
        return query;
    }

    increase_ability_level_query try_increase_ability_level(simulation& simulation, ability& raised, unit& owner_unit,
                                                            const player* asking_player)
    {
        const increase_ability_level_query query = get_increase_ability_level_query(raised, owner_unit, asking_player);
        if (query.get_status().is_ok())
        {
            raised.set_level(simulation, raised.has_level() ? static_cast<u8>(raised.get_level() + 1) : u8{0});
            --owner_unit.get_abilities().unspent_ability_points;
        }
        return query;
    }

    bool has_internal_level_ability(const unit& owner_unit)
    {
        if (owner_unit.is_special_operation_unit())
        {
            return false;
        }
        const std::vector<ability*>& abilities = owner_unit.get_abilities().get_abilities();
        return std::any_of(abilities.begin(), abilities.end(), [](const ability* each) {
            return each->get_definition()->level_source == ability_level_source::internal_level;
        });
    }
} // namespace velk
