#include "game/simulations/units/providers/unit_culture_rate.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/providers/unit_culture_provider_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    f32 get_unit_culture_rate(const unit& unit)
    {
        const unit_culture_provider_definition* provider = unit.get_definition()->culture_provider.get();
        VELK_ASSERT(provider != nullptr);
        if (provider == nullptr)
        {
            return 0.f;
        }
        const player* owner = unit.get_owner_player();
        const bool is_met = owner != nullptr &&
                            owner->research.get_research_prerequisites_status(provider->research_prerequisites).is_ok();
        return std::max(is_met ? provider->base_culture_rate : 0.f, 0.f);
    }
} // namespace velk
