#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/actions/action_tooltip_line.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/research/research_buff_provider_scope.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/target_filters/target_filter.h"

#include <vector>

namespace velk
{
    class entity_definition_factories;
    class serializer;
    class validation_error_sink;

    // One entry of a research subject's "buff_providers": the buff it
    // provides, the action data source that drives the buff, the objects it
    // is provided to and the prerequisites of its levels above the first.
    struct research_buff_provider
    {
        research_buff_provider_scope scope = research_buff_provider_scope::all_owned_units;
        // Used only with the scope all_owned_units.
        target_filter all_owned_units_target_filter;
        // One set of prerequisites per level above the first.
        std::vector<research_prerequisites> extra_level_prerequisites;
        resource_ptr<action_data_source_definition> action_data_source;
        resource_ptr<buff_definition> buff;
        resource_ptr<localized_text> tooltip_sub_header_label;
        std::vector<action_tooltip_line> tooltip_lines;
    };

    // "scope", "all_owned_units_target_filter" (only with the scope
    // all_owned_units), "extra_level_prerequisites" and "tooltip_lines" (each
    // written only when not empty; reading a file without the key empties
    // the list), "action_data_source", "buff" and "tooltip_sub_header_label"
    // (ids; the label's default is empty).
    void serialize(serializer& s, research_buff_provider& provider);

    // Reports each problem to the errors and goes on: the target filter of
    // the scope all_owned_units must be exactly [self]; the data source and
    // the buff must be known; the buff must have the stacking limit
    // fixed_one; the data source must have one level more than there are
    // extra level prerequisite sets.
    void validate(const research_buff_provider& provider, validation_error_sink& errors,
                  entity_definition_factories& factories);
} // namespace velk
