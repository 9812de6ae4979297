#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/economy/player_asset_income_rates.h"

namespace velk
{
    class player;
    class simulation;

    // A player's assets: credits, metal and crystal. They come with the player economy.
    class player_assets
    {
      public:
        void update(simulation&, f32) {}

        // The owner's income breakdown now: its planets in list order, its
        // detached passive-income units, its empire modifiers, trade and
        // the marginal tax of the "player" uniforms.
        player_asset_income_rates compute_income_rates(const simulation& simulation, const player& owner) const;

        // The per-asset totals of the income rates; the rates and their
        // sources come with the player economy.
        const asset_values& get_income_rates() const { return income_rates; }
        asset_values income_rates;
    };
} // namespace velk
