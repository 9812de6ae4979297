#include "game/simulations/units/providers/passive_income_rate.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/providers/unit_passive_income_base_income_rates.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    f32 get_passive_income_rate(const unit& unit, asset_type type)
    {
        VELK_ASSERT(type < asset_type::count);
        const asset_values& base = unit.get_definition()->passive_income->base_income_rates;
        const f32 rate = type == asset_type::credits ? base.credits
                         : type == asset_type::metal ? base.metal
                                                     : base.crystal;
        return std::max(rate, 0.f);
    }
} // namespace velk
