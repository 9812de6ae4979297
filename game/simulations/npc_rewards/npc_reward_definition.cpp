#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"

#include <array>
#include <vector>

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

    std::string_view to_string(npc_reward_type type)
    {
        static constexpr std::array<std::string_view, static_cast<std::size_t>(npc_reward_type::count)> names = {
            "ship_component",
            "starbase_component",
            "planet_component",
            "random_ship_component",
            "assets",
            "exotics",
            "random_exotics",
            "random_assets_and_exotics",
            "send_raid_action",
            "ability",
            "asset_market_exclusive_use",
            "spawn_units",
            "alliance",
            "player_modifiers",
        };
        const auto index = static_cast<std::size_t>(type);
        VELK_ASSERT(index < names.size());
        return index < names.size() ? names[index] : "???";
    }

    npc_reward_definition::npc_reward_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void npc_reward_definition::serialize(serializer& s)
    {
        detail::serialize_with_default_using(
            s, "type", type, npc_reward_type::assets,
            [](serializer& s, std::string_view key, npc_reward_type& value) { serialize_enum_by_name(s, key, value); });
        serialize_optional(s, "exclusive_market", exclusive_market);
    }

    void npc_reward_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(type);
        if (exclusive_market.has_value())
        {
            checksum += static_cast<u32>(exclusive_market->asset_type) + fletcher32_of(exclusive_market->duration);
        }
    }

    std::optional<npc_reward_targeting_type> npc_reward_definition::get_reward_targeting_type() const
    {
        switch (type)
        {
        case npc_reward_type::ability:
            return std::nullopt;
        case npc_reward_type::send_raid_action:
        case npc_reward_type::spawn_units:
            return npc_reward_targeting_type::unit_targeted;
        default:
            return npc_reward_targeting_type::untargeted;
        }
    }

    void npc_reward_definition::apply(simulation& simulation, std::span<player* const> players, player&) const
    {
        if (type != npc_reward_type::asset_market_exclusive_use || !exclusive_market.has_value())
        {
            return;
        }
        player* const market_npc = simulation.get_players().get_market_npc_player(
            exclusive_market->asset_type == asset_type::metal ? npc_market_type::metal : npc_market_type::crystal);
        if (market_npc == nullptr)
        {
            VELK_LOG("WARNING: npc_reward.asset_market_exclusive_use found no npc player with market.");
            return;
        }
        if (!market_npc->npc_state.try_start_asset_market_exclusive_use(
                simulation, *market_npc, std::vector<player*>(players.begin(), players.end()), *this))
        {
            VELK_LOG("WARNING: npc_reward.asset_market_exclusive_use failed to start.");
        }
    }
} // namespace velk
