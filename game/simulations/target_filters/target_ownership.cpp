#include "game/simulations/target_filters/target_ownership.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(target_ownership ownership)
    {
        switch (ownership)
        {
        case target_ownership::none:
            return "none";
        case target_ownership::self:
            return "self";
        case target_ownership::ally:
            return "ally";
        case target_ownership::friendly:
            return "friendly";
        case target_ownership::enemy:
            return "enemy";
        case target_ownership::count:
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
