#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    namespace
    {
        void serialize_npc_reward_exclusive_market(serializer& s, npc_reward_exclusive_market& market)
        {
            serialize_enum_by_name(s, "asset_type", market.asset_type);
            serialize_finite(s, "duration", market.duration);
            if (s.is_reading())
            {
                if (market.asset_type != asset_type::metal && market.asset_type != asset_type::crystal)
                {
                    s.get_reader().add_error("exclusive_market: asset_type must be metal or crystal");
                    market.asset_type = asset_type::metal;
                }
                if (!(market.duration >= 0.f))
                {
                    s.get_reader().add_error("exclusive_market: duration must be >= 0");
                    market.duration = 0.f;
                }
            }
        }
    } // namespace

    void serialize(serializer& s, npc_reward_exclusive_market& market)
    {
        serialize_npc_reward_exclusive_market(s, market);
    }

    npc_reward_definition::npc_reward_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void npc_reward_definition::serialize(serializer& s)
    {
        serialize_optional(s, "exclusive_market", exclusive_market);
    }

    void npc_reward_definition::make_checksum(u32& checksum) const
    {
        if (exclusive_market.has_value())
        {
            checksum += static_cast<u32>(exclusive_market->asset_type) + fletcher32_of(exclusive_market->duration);
        }
    }
} // namespace velk
