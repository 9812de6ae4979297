#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"

namespace velk
{
    class simulation;

    // A player's trade. So far the recomputation of its capacity, which the
    // rules that change it call; the capacity itself comes with the player
    // economy.
    class player_trade
    {
      public:
        void update_capacity(simulation&) { ++_capacity_update_count; }
        // How often the capacity was recomputed.
        u64 get_capacity_update_count() const { return _capacity_update_count; }

        // The trade income of each asset per second, which the income
        // breakdown reads; the assigned points that earn it come with the
        // player economy.
        asset_values income_rates;

      private:
        u64 _capacity_update_count = 0;
    };
} // namespace velk
