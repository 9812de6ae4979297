#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/asset_values.h"

#include <array>

namespace velk
{
    // One rate per asset: credits, metal, crystal.
    using asset_rates = std::array<f32, 3>;

    // A player's income breakdown, term by term; computed on demand, never
    // saved.
    struct player_asset_income_rates
    {
        // The additive part of the empire income-rate modifiers.
        asset_rates empire_modifier_rates{};
        // The planets' development tracks, modified.
        asset_rates planet_track_rates{};
        asset_rates asteroid_rates{};
        asset_rates home_planet_rates{};
        asset_rates structure_passive_income_rates{};
        // Only the credits element is ever filled; each term is below 0.
        asset_rates planet_maintenance_cost_rates{};
        // Units detached from any planet.
        asset_rates unit_passive_income_rates{};
        asset_rates trade_rates{};
        // Minus the marginal tax on the taxable income: 0 or less.
        asset_rates tax_rates{};
        f32 percentage_of_other_players_total_credit_income = 0.f;
        f32 credit_income_rate_from_percentage_of_other_players = 0.f;
        f32 income_scalar = 1.f;

        // Everything but maintenance and tax, summed in a fixed grouping.
        asset_values get_taxable_income_rates() const;
        // Maintenance plus tax plus the taxable income, credits with the
        // income from others when asked, all times the income scalar.
        asset_values get_total_income_rates(bool include_income_from_others) const;
        // Any term of the asset, or either share of others' income, not 0.
        bool has_any_income_rate(asset_type type) const;
    };

    // The element of the asset.
    f32 get_asset_value(const asset_values& values, asset_type type);
} // namespace velk
