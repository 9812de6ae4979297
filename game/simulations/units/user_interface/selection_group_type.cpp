#include "game/simulations/units/user_interface/selection_group_type.h"

#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"

#include <array>

namespace velk
{
    selection_group_type get_selection_group_type(const player* viewer, const unit* selected)
    {
        if (selected == nullptr)
        {
            return selection_group_type::none;
        }
        if (selected->is_fleet())
        {
            return selection_group_type::fleet;
        }
        const player* owner = selected->get_owner_player();
        const bool has_relationship = viewer != nullptr && owner != nullptr;
        const bool is_own = has_relationship && owner == viewer;
        if (selected->is_planet())
        {
            return is_own ? selection_group_type::own_planet : selection_group_type::other_planet;
        }
        if (!has_relationship)
        {
            return selection_group_type::none;
        }
        if (!is_own)
        {
            return viewer->alliances.has_alliance(player_alliance_type::cease_fire, owner->get_player_index())
                       ? selection_group_type::allied_unit
                       : selection_group_type::enemy_unit;
        }
        if (selected->is_special_operation_unit())
        {
            return selection_group_type::own_special_operation_unit;
        }
        const unit_user_interface_definition* user_interface = selected->get_definition()->user_interface.get();
        if (user_interface == nullptr || !user_interface->selection_group_unit_type.has_value())
        {
            return selection_group_type::own_ungrouped_unit;
        }
        static constexpr std::array<selection_group_type, 10> by_unit_type = {
            selection_group_type::own_torpedo,           selection_group_type::own_civilian_structure,
            selection_group_type::own_factory_structure, selection_group_type::own_military_structure,
            selection_group_type::own_scout_ship,        selection_group_type::own_colony_ship,
            selection_group_type::own_strikecraft,       selection_group_type::own_starbase,
            selection_group_type::own_combat_ship,       selection_group_type::none,
        };
        const auto index = static_cast<std::size_t>(*user_interface->selection_group_unit_type);
        return index < by_unit_type.size() ? by_unit_type[index] : selection_group_type::none;
    }
} // namespace velk
