#include "game/simulations/players/player_units.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/units/player_supply_definitions.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // Whether the player meets the prerequisites, now or counting its
        // research in progress; every prerequisite is met for a player that
        // ignores them.
        bool player_meets_prerequisites(const player& owner, const research_prerequisites& prerequisites, bool)
        {
            if (owner.options.is_enabled(player_option::ignore_research_prerequisites))
            {
                return true;
            }
            return owner.research.get_research_prerequisites_status(prerequisites).is_ok();
        }
    } // namespace

    std::optional<u64> player_units::find_max_supply_level_index(bool in_future) const
    {
        const player_definition* definition = _this_player->get_definition();
        if (!definition->max_supply.has_value())
        {
            return std::nullopt;
        }
        const std::vector<player_max_supply_level_definition>& levels = definition->max_supply->levels;
        for (std::size_t i = levels.size(); i-- > 0;)
        {
            if (player_meets_prerequisites(*_this_player, levels[i].prerequisites, in_future))
            {
                return i;
            }
        }
        return std::nullopt;
    }

    void player_units::update_max_supply_level_index()
    {
        const std::optional<u64> index = find_max_supply_level_index(false);
        if (index != _max_supply_level_index)
        {
            _max_supply_level_index = index;
            update_used_supply_percentage();
        }
    }

    void player_units::update_max_supply_in_future_level_index()
    {
        const std::optional<u64> index = find_max_supply_level_index(true);
        if (index != _max_supply_in_future_level_index)
        {
            _max_supply_in_future_level_index = index;
            update_used_supply_percentage();
        }
    }

    i32 player_units::get_max_supply(bool in_future) const
    {
        const std::optional<u64> index = in_future ? _max_supply_in_future_level_index : _max_supply_level_index;
        const player_definition* definition = _this_player->get_definition();
        i32 base = 0;
        if (index.has_value() && definition->max_supply.has_value() && *index < definition->max_supply->levels.size())
        {
            base =
                definition->max_supply->levels[static_cast<std::size_t>(*index)].max_supply + external_bonus_max_supply;
        }
        return _this_player->modifiers.get_max_supply_modifier_values(in_future).apply_to_int(base);
    }

    void player_units::update_used_supply_percentage()
    {
        const i32 max_supply = get_max_supply(false);
        f32 percentage = 0.f;
        if (max_supply >= 1)
        {
            percentage = static_cast<f32>(_used_supply) / static_cast<f32>(max_supply);
        }
        _used_supply_percentage = std::clamp(percentage, 0.f, 1.f);
    }

    void player_units::update_starting_experience()
    {
        _starting_experience = 0.f;
        const std::vector<player_unit_starting_experience_level_definition>& levels =
            _this_player->get_definition()->unit_starting_experience.levels;
        for (std::size_t i = levels.size(); i-- > 0;)
        {
            if (player_meets_prerequisites(*_this_player, levels[i].prerequisites, false))
            {
                _starting_experience = levels[i].starting_experience;
                return;
            }
        }
    }

    void player_units::update_unit_limits()
    {
        _unit_limits = _this_player->get_definition()->unit_limits;
        for (const unit_limits_definition& bonuses : _this_player->research.completed_bonus_unit_limits)
        {
            for (std::size_t scope = 0; scope < bonuses.limits.size(); ++scope)
            {
                unit_limits_map& limits = _unit_limits.limits[scope];
                for (const auto& [tag, bonus] : bonuses.limits[scope])
                {
                    const auto found = limits.find(tag);
                    if (found != limits.end())
                    {
                        found->second += bonus;
                    }
                    else
                    {
                        VELK_ALERT("Attempting to add a unit_limits_tag bonus where none previously exists. This "
                                   "would add a limit when there wasn't one previously and is most likely not "
                                   "intended.  tag={}",
                                   tag);
                    }
                }
            }
        }
    }

    void player_units::update_supply_and_limits()
    {
        update_unit_limits();
        update_max_supply_level_index();
        update_max_supply_in_future_level_index();
        update_starting_experience();
    }
} // namespace velk
