#include "game/simulations/abilities/ability.h"

#include "game/simulations/abilities/ability_use.h"

#include "engine/serialization/serialize.h"

#include <algorithm>

namespace velk
{
    void ability::serialize(serializer& s)
    {
        serialize_with_default(s, "level", _level, no_level);
        serialize_bool_with_default(s, "is_auto_cast_enabled", _is_auto_cast_enabled, false);
    }

    void ability::make_checksum(u32& checksum, checksum_trace*) const
    {
        checksum += (has_level() ? static_cast<u32>(_level) + 1 : 0u) + (_is_auto_cast_enabled ? 1u : 0u);
    }

    simulation_query_status ability::get_can_use_status() const
    {
        return has_level() ? simulation_query_status_type::ok
                           : simulation_query_status_type::ability_level_is_not_valid;
    }

    action_targeting_type ability::get_targeting_type() const
    {
        const std::optional<ability_active_actions>& actions = get_definition()->active_actions;
        return actions.has_value() ? actions->targeting_type : action_targeting_type::untargeted;
    }

    bool ability::try_use(simulation&, action_targeting_type targeting_type)
    {
        // Data from commands may name an ability of another targeting: it is
        // refused, never asserted.
        return get_definition()->has_active_action() && get_targeting_type() == targeting_type &&
               get_can_use_status().is_ok();
    }

    bool ability::try_use_untargeted_ability(simulation& simulation)
    {
        return try_use(simulation, action_targeting_type::untargeted);
    }

    bool ability::try_use_unit_targeted_ability(simulation& simulation, unit&)
    {
        return try_use(simulation, action_targeting_type::unit_targeted);
    }

    bool ability::try_use_position_targeted_ability(simulation& simulation, unit&)
    {
        return try_use(simulation, action_targeting_type::position_targeted);
    }

    bool ability::try_use_line_targeted_ability(simulation& simulation, unit&)
    {
        return try_use(simulation, action_targeting_type::line_targeted);
    }

    u8 ability::get_max_level() const
    {
        const u64 level_count = get_definition()->get_level_count();
        // Levels are bytes with 255 meaning none.
        return level_count == 0 ? u8{0} : static_cast<u8>(std::min<u64>(level_count - 1, no_level - 1));
    }

    bool try_use_ability_by_targeting(ability& used, simulation& simulation, unit* target)
    {
        const action_targeting_type targeting_type = used.get_targeting_type();
        if (targeting_type == action_targeting_type::untargeted)
        {
            return used.try_use_untargeted_ability(simulation);
        }
        if (target == nullptr)
        {
            return false;
        }
        switch (targeting_type)
        {
        case action_targeting_type::unit_targeted:
            return used.try_use_unit_targeted_ability(simulation, *target);
        case action_targeting_type::position_targeted:
            return used.try_use_position_targeted_ability(simulation, *target);
        case action_targeting_type::line_targeted:
            return used.try_use_line_targeted_ability(simulation, *target);
        default:
            return false;
        }
    }
} // namespace velk
