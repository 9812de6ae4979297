#pragma once

#include "game/simulations/players/economy/asset_values.h"
#include "game/uniforms/uniforms.h"

namespace velk
{
    // The uniforms group "player_ai". So far what one unit of each asset is
    // worth to a computer player in a trade; the difficulties, behaviours and
    // the rest come with the computer players.
    class player_ai_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        // "asset_ai_trade_values" ("credits", "metal", "crystal"; 0 when
        // absent).
        void serialize(serializer& s) override;
        // The asset values' checksum.
        void make_checksum(u32& checksum) const override;

        asset_values asset_ai_trade_values;
    };
} // namespace velk
