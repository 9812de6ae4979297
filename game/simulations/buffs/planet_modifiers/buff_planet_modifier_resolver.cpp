#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier_resolver.h"

#include "engine/utility/assert.h"
#include "game/simulations/actions/action_data_source_definition.h"

namespace velk
{
    const buff_planet_modifier& buff_planet_modifier_resolver::resolve(const buff_planet_modifier_entry& entry,
                                                                       const action_data_source_definition& data_source)
    {
        if (entry.buff_planet_modifier_id.empty())
        {
            return entry.modifier;
        }
        if (const buff_planet_modifier* found = data_source.find_buff_planet_modifier(entry.buff_planet_modifier_id))
        {
            return *found;
        }
        VELK_LOG("WARNING: buff_planet_modifier_id:{} not found in {}", entry.buff_planet_modifier_id,
                 data_source.get_id().get_text());
        return entry.modifier;
    }
} // namespace velk
