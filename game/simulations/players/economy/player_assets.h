#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

namespace velk
{
    class simulation;

    // A player's assets: credits, metal and crystal. They come with the player economy.
    class player_assets
    {
      public:
        void update(simulation&, f32) {}

        // The per-asset totals of the income rates; the rates and their
        // sources come with the player economy.
        const asset_values& get_income_rates() const { return income_rates; }
        asset_values income_rates;
    };
} // namespace velk
