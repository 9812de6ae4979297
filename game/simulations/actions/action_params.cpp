#include "game/simulations/actions/action_params.h"

#include "engine/utility/assert.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/actions/action_value.h"

namespace velk
{
    action_params::action_params(simulation& simulation, u8 level, const action_data_source_definition* data_source)
        : sim(&simulation), level(level), data_source(data_source)
    {
        VELK_ASSERT(data_source != nullptr);
    }

    const action_value& action_params::get_action_value(std::string_view id) const
    {
        static const action_value empty_value{};
        if (data_source != nullptr)
        {
            if (const action_value* found = data_source->find_action_value(id))
            {
                return *found;
            }
        }
        VELK_ALERT("action_value:'{}' not found in '{}'", id,
                   data_source != nullptr ? data_source->get_id().get_text() : std::string_view{});
        return empty_value;
    }
} // namespace velk
