#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class action_data_source_definition;
    class buff;
    class simulation;
    class unit;
    struct action_value;

    // What one run of actions evaluates in: the simulation, the level, the
    // data source whose values it reads and who runs it. So far what buff
    // modifiers read; the targets and trigger payloads come with the actions.
    struct action_params
    {
        static constexpr u8 no_level = 255;

        // The data source must be set.
        action_params(simulation& simulation, u8 level, const action_data_source_definition* data_source);

        // The value declared under the id; a missing one alerts
        // "action_value:'{}' not found in '{}'" and gives the empty value,
        // which evaluates to 0.
        const action_value& get_action_value(std::string_view id) const;

        simulation* sim = nullptr;
        u8 level = no_level;
        const action_data_source_definition* data_source = nullptr;
        // The first spawner's spell power for a buff; ratios scale with it.
        f32 spell_power = 0.f;
        const buff* current_buff = nullptr;
        unit* current_spawner = nullptr;
    };
} // namespace velk
