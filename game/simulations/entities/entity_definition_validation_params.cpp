#include "game/simulations/entities/entity_definition_validation_params.h"

#include "game/simulations/entities/entity_definition.h"

#include <fmt/format.h>

namespace velk
{
    void entity_definition_validation_params::add_error(std::string_view message)
    {
        std::string prefix;
        for (const entity_definition* context : definition_contexts)
        {
            if (context != nullptr)
            {
                prefix += fmt::format("{} : ", context->get_id().get_text());
            }
        }
        if (weapon_context != nullptr)
        {
            prefix += fmt::format("weapon: {} : ", weapon_context->get_name_text());
        }
        if (index_context.has_value())
        {
            prefix += fmt::format("index: {} : ", index_context.raw_value());
        }
        if (planet_type_context.has_value())
        {
            prefix += fmt::format("planet_type({}) : ", *planet_type_context);
        }
        if (planet_track_context.has_value())
        {
            prefix += fmt::format("planet_track({}) : ", planet_track_type_to_string(*planet_track_context));
        }
        errors.push_back(fmt::format("{}{}", prefix, message));
    }
} // namespace velk
