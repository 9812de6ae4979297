#include "game/uniforms/player_ai_uniforms.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void player_ai_uniforms::serialize(serializer& s)
    {
        serialize_with_default(s, "asset_ai_trade_values", asset_ai_trade_values, asset_values{});
    }

    void player_ai_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_checksum_asset_values(asset_ai_trade_values);
    }
} // namespace velk
