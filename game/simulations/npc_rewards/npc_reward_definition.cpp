#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/assert.h"

#include <array>

namespace velk
{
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
    }

    void npc_reward_definition::make_checksum(u32& checksum) const
    {
        checksum += static_cast<u32>(type);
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

    void npc_reward_definition::apply(simulation&, std::span<player* const>, player&) const {}
} // namespace velk
