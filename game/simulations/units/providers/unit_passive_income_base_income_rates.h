#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "passive_income" part of a unit definition: what the unit yields
    // its owner per second before modifiers.
    struct unit_passive_income_base_income_rates
    {
        asset_values base_income_rates;
    };

    // "base_income_rates", left out when all three rates are 0.
    void serialize(serializer& s, unit_passive_income_base_income_rates& definition);
    // The ordered sum of F of the three rates.
    u32 make_checksum(const unit_passive_income_base_income_rates& definition);
    json_schema_property make_json_schema_unit_passive_income_base_income_rates();
} // namespace velk
