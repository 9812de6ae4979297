#include "game/simulations/actions/action_validation_params.h"

#include "engine/utility/assert.h"

namespace velk
{
    action_validation_params::~action_validation_params()
    {
        VELK_ASSERT(_context_stack.empty());
        VELK_ASSERT(_buff_trigger_event_type_stack.empty());
        VELK_ASSERT(_recursion_level == 0);
    }
} // namespace velk
