// A player's income, term by term: what its planets, units, empire
// modifiers and trade yield, less maintenance and tax.

#include "game/simulations/players/economy/player_asset_income_rates.h"

#include "engine/utility/assert.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/players/economy/player_assets.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/providers/passive_income_rate.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        constexpr std::array<asset_type, 3> income_asset_types = {asset_type::credits, asset_type::metal,
                                                                  asset_type::crystal};

        const std::vector<player_tax_rate_level>& income_tax_levels_of(const player_marginal_tax_rate_levels& levels,
                                                                       std::size_t asset)
        {
            return asset == 0 ? levels.credits : asset == 1 ? levels.metal : levels.crystal;
        }

        // Minus the marginal tax on a taxable rate: each level taxes the band
        // up to its bound (all that remains without one); income beyond the
        // last level is untaxed.
        f32 income_marginal_tax(const std::vector<player_tax_rate_level>& levels, f32 taxable)
        {
            f32 tax = 0.f;
            if (!(taxable > 0.f))
            {
                return tax;
            }
            f32 remaining = taxable;
            f32 previous_bound = 0.f;
            for (const player_tax_rate_level& level : levels)
            {
                f32 band = remaining;
                if (level.rate_taxable.has_value())
                {
                    band = std::min(*level.rate_taxable - previous_bound, remaining);
                    previous_bound = *level.rate_taxable;
                }
                remaining = remaining - band;
                tax = tax - band * level.tax_rate;
                if (!(remaining > 1e-6f))
                {
                    break;
                }
            }
            return tax;
        }
    } // namespace

    f32 get_asset_value(const asset_values& values, asset_type type)
    {
        switch (type)
        {
        case asset_type::credits:
            return values.credits;
        case asset_type::metal:
            return values.metal;
        case asset_type::crystal:
            return values.crystal;
        case asset_type::count:
            break;
        }
        VELK_ASSERT(false);
        return 0.f;
    }

    asset_values player_asset_income_rates::get_taxable_income_rates() const
    {
        asset_rates taxable{};
        for (std::size_t t = 0; t < taxable.size(); ++t)
        {
            taxable[t] = (((((asteroid_rates[t] + planet_track_rates[t]) + home_planet_rates[t]) +
                            structure_passive_income_rates[t]) +
                           empire_modifier_rates[t]) +
                          unit_passive_income_rates[t]) +
                         trade_rates[t];
        }
        return {taxable[0], taxable[1], taxable[2]};
    }

    asset_values player_asset_income_rates::get_total_income_rates(bool include_income_from_others) const
    {
        const asset_values taxable = get_taxable_income_rates();
        asset_values total{planet_maintenance_cost_rates[0] + (tax_rates[0] + taxable.credits),
                           planet_maintenance_cost_rates[1] + (tax_rates[1] + taxable.metal),
                           planet_maintenance_cost_rates[2] + (tax_rates[2] + taxable.crystal)};
        if (include_income_from_others)
        {
            total.credits += credit_income_rate_from_percentage_of_other_players;
        }
        total.credits *= income_scalar;
        total.metal *= income_scalar;
        total.crystal *= income_scalar;
        return total;
    }

    bool player_asset_income_rates::has_any_income_rate(asset_type type) const
    {
        const auto t = static_cast<std::size_t>(type);
        VELK_ASSERT(t < 3);
        if (t >= 3)
        {
            return false;
        }
        for (const asset_rates* rates :
             {&empire_modifier_rates, &planet_track_rates, &asteroid_rates, &home_planet_rates,
              &structure_passive_income_rates, &planet_maintenance_cost_rates, &unit_passive_income_rates, &trade_rates,
              &tax_rates})
        {
            if ((*rates)[t] != 0.f)
            {
                return true;
            }
        }
        return percentage_of_other_players_total_credit_income != 0.f ||
               credit_income_rate_from_percentage_of_other_players != 0.f;
    }

    player_asset_income_rates player_assets::compute_income_rates(const simulation& simulation,
                                                                  const player& owner) const
    {
        player_asset_income_rates rates;
        rates.income_scalar = simulation.get_options().get(simulation_float_option::asset_income_rate_scalar);
        for (const unit* planet : owner.units.get_planets())
        {
            const planet_data* data = planet->get_planet_data();
            if (data == nullptr)
            {
                continue;
            }
            for (std::size_t t = 0; t < income_asset_types.size(); ++t)
            {
                const planet_income_rate_sources sources = data->get_income_rate_sources(income_asset_types[t], false);
                rates.planet_track_rates[t] += sources.track_income.get_value();
                rates.asteroid_rates[t] += sources.asteroid_extraction;
                rates.home_planet_rates[t] += sources.home_planet_income;
                rates.structure_passive_income_rates[t] += sources.passive_income;
            }
            // The home planet costs nothing to keep.
            const player_planet_type_definition* entry = data->get_owner_planet_type_definition();
            const i32 level = data->get_current_level().value();
            if (!data->is_home_planet() && entry != nullptr && level >= 0 &&
                static_cast<std::size_t>(level) < entry->maintenance_cost_rates.size())
            {
                rates.planet_maintenance_cost_rates[0] +=
                    entry->maintenance_cost_rates[static_cast<std::size_t>(level)];
            }
        }
        for (const unit* each : owner.units.get_detached_passive_income_units())
        {
            for (std::size_t t = 0; t < income_asset_types.size(); ++t)
            {
                rates.unit_passive_income_rates[t] += get_passive_income_rate(*each, income_asset_types[t]);
            }
        }
        const player_marginal_tax_rate_levels& tax_levels = simulation.get_uniforms().player.marginal_tax_rate_levels;
        for (std::size_t t = 0; t < income_asset_types.size(); ++t)
        {
            rates.empire_modifier_rates[t] = owner.modifiers.income_rate_values[t].additive;
            rates.trade_rates[t] = get_asset_value(owner.trade.income_rates, income_asset_types[t]);
            const asset_values taxable = rates.get_taxable_income_rates();
            rates.tax_rates[t] = income_marginal_tax(income_tax_levels_of(tax_levels, t),
                                                     get_asset_value(taxable, income_asset_types[t]));
        }
        // The share of other players' credit income stays 0 until the
        // update pass that computes it comes with the player economy.
        return rates;
    }
} // namespace velk
