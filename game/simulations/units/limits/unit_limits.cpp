#include "game/simulations/units/limits/unit_limits.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    unit_limits_scope get_gravity_well_kind(const unit& gravity_well)
    {
        const unit* const fixture = gravity_well.get_gravity_well_data()->get_primary_fixture();
        if (fixture != nullptr && fixture->get_definition()->target_filter_unit_type == target_filter_unit_type::star)
        {
            return unit_limits_scope::star;
        }
        return unit_limits_scope::planet;
    }

    namespace unit_limits
    {
        bool is_scoped_limit_reached(const player& player, const unit_definition& definition, const unit& gravity_well,
                                     unit_limits_scope scope)
        {
            if (!VELK_CHECK(scope != unit_limits_scope::global))
            {
                return false;
            }
            if (player.options.is_enabled(player_option::ignore_unit_limits))
            {
                return false;
            }
            const unit_limits_map& limits = player.units.get_unit_limits().get(scope);
            const gravity_well_player_data* const record =
                gravity_well.get_gravity_well_data()->get_player_data(player.get_player_index());
            for (const unit_tag& tag : definition.tags)
            {
                const auto found = limits.find(tag.get_name().get_text());
                if (found == limits.end())
                {
                    continue;
                }
                i64 count = record != nullptr ? record->get_unit_counts_by_tag().get_count(tag) : 0;
                for (const staged_create_unit& staged :
                     gravity_well.get_simulation()->get_units().get_staged_create_units())
                {
                    const unit_definition* const staged_definition =
                        staged.created_unit != nullptr ? staged.created_unit->get_definition() : nullptr;
                    if (staged_definition != nullptr && staged.params.owner_player == &player &&
                        staged.params.current_gravity_well == &gravity_well &&
                        std::find(staged_definition->tags.begin(), staged_definition->tags.end(), tag) !=
                            staged_definition->tags.end())
                    {
                        ++count;
                    }
                }
                if (count >= 0 && static_cast<u64>(count) >= found->second)
                {
                    return true;
                }
            }
            return false;
        }
    } // namespace unit_limits
} // namespace velk
