#pragma once

#include "game/simulations/buffs/planet_modifiers/buff_planet_modifier.h"

namespace velk
{
    class action_data_source_definition;

    struct buff_planet_modifier_resolver
    {
        // The modifier the entry stands for: its inline one without an id,
        // else the data source's. An id the data source lacks warns
        // "WARNING: buff_planet_modifier_id:{} not found in {}" and gives the
        // inline defaults, whose type is no valid one.
        static const buff_planet_modifier& resolve(const buff_planet_modifier_entry& entry,
                                                   const action_data_source_definition& data_source);
    };
} // namespace velk
