#include "game/simulations/research/research_buff_provider.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_vector.h"
#include "game/simulations/actions/action_validation_params.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/uniforms/validation_error_sink.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, research_buff_provider& provider)
    {
        serialize_enum_by_name(s, "scope", provider.scope);
        if (provider.scope == research_buff_provider_scope::all_owned_units)
        {
            serialize_object(s, "all_owned_units_target_filter", provider.all_owned_units_target_filter);
        }
        serialize_optional_vector(s, "extra_level_prerequisites", provider.extra_level_prerequisites);
        serialize_resource_ptr(s, "action_data_source", provider.action_data_source);
        // Reading takes the new id and drops the cached buff.
        serialize_resource_ptr(s, "buff", provider.buff);
        serialize_resource_ptr_with_default(s, "tooltip_sub_header_label", provider.tooltip_sub_header_label, "");
        serialize_optional_vector(s, "tooltip_lines", provider.tooltip_lines);
    }

    void validate(const research_buff_provider& provider, validation_error_sink& errors,
                  entity_definition_factories& factories)
    {
        if (provider.scope == research_buff_provider_scope::all_owned_units)
        {
            provider.all_owned_units_target_filter.validate(errors);
            if (!provider.all_owned_units_target_filter.is_self_only())
            {
                errors.add_error("all_owned_units_target_filter must be exactly [self]");
            }
        }
        for (const research_prerequisites& prerequisites : provider.extra_level_prerequisites)
        {
            prerequisites.validate(errors);
        }
        const auto add_error = [&errors](std::string_view message) { errors.add_error(message); };
        const bool has_data_source =
            factories.action_data_source.get_engine().check_id(provider.action_data_source.get_id(), add_error);
        const bool has_buff = factories.buff.get_engine().check_id(provider.buff.get_id(), add_error);
        if (!has_data_source)
        {
            return;
        }
        const action_data_source_definition& data_source =
            factories.action_data_source.get_definition(provider.action_data_source.get_id());
        action_validation_params params(data_source);
        if (has_buff)
        {
            const buff_definition& buff = factories.buff.get_definition(provider.buff.get_id());
            if (buff.stacking_limit != "fixed_one")
            {
                errors.add_error(
                    fmt::format("{} must have stacking_limit (fixed_one)", provider.buff.get_id().get_text()));
            }
        }
        for (std::size_t i = 0; i < provider.tooltip_lines.size(); ++i)
        {
            provider.tooltip_lines[i].validate(params, fmt::format("tooltip_lines[{}]", i));
        }
        const u64 expected_level_count = provider.extra_level_prerequisites.size() + 1;
        if (data_source.level_count != expected_level_count)
        {
            errors.add_error(fmt::format("data_source.level_count ({}) must be the same as "
                                         "extra_level_prerequisites.size+1 ({}). data_source={}",
                                         data_source.level_count, expected_level_count,
                                         provider.action_data_source.get_id().get_text()));
        }
    }
} // namespace velk
