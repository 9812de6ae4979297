#include "game/simulations/commands/economy_commands.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void change_npc_auction_influence_points_bid_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "npc_player_index", npc_player_index);
        velk::serialize(s, "delta", delta);
    }

    u32 change_npc_auction_influence_points_bid_command::get_checksum() const
    {
        return npc_player_index.raw_value() + static_cast<u32>(delta);
    }

    void establish_home_planet_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
    }

    u32 establish_home_planet_command::get_checksum() const
    {
        return planet_id.raw_value();
    }

    void buy_npc_market_asset_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "asset_type", asset_type);
        serialize_finite(s, "asset_amount", asset_amount);
    }

    u32 buy_npc_market_asset_command::get_checksum() const
    {
        return static_cast<u32>(asset_type) + fletcher32_of(asset_amount);
    }

    void sell_npc_market_asset_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "asset_type", asset_type);
        serialize_finite(s, "asset_amount", asset_amount);
    }

    u32 sell_npc_market_asset_command::get_checksum() const
    {
        return static_cast<u32>(asset_type) + fletcher32_of(asset_amount);
    }

    void sell_npc_market_exotic_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "exotic_type_index", exotic_type_index);
    }

    u32 sell_npc_market_exotic_command::get_checksum() const
    {
        return static_cast<u32>(exotic_type_index.raw_value());
    }

    void change_trade_export_points_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "asset_type", asset_type);
        velk::serialize(s, "delta", delta);
    }

    u32 change_trade_export_points_command::get_checksum() const
    {
        return static_cast<u32>(asset_type) + static_cast<u32>(delta);
    }

    void increase_player_phase_resonance_track_level_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "track_type", track_type);
    }

    u32 increase_player_phase_resonance_track_level_command::get_checksum() const
    {
        return static_cast<u32>(track_type);
    }

    void use_npc_reputation_reward_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "npc_player_index", npc_player_index);
        serialize_size(s, "reward_index", reward_index);
        serialize_with_default(s, "target_id", target_id, entity_id());
        serialize_command_offset(s, "target_offset", target_offset);
    }

    u32 use_npc_reputation_reward_command::get_checksum() const
    {
        return npc_player_index.raw_value() + fletcher32_of(reward_index) + target_id.raw_value() +
               checksum_command_offset(target_offset);
    }

    void reveal_npc_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "npc_player_index", npc_player_index);
    }

    u32 reveal_npc_command::get_checksum() const
    {
        return npc_player_index.raw_value();
    }

    void increase_npc_reputation_level_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "npc_player_index", npc_player_index);
    }

    u32 increase_npc_reputation_level_command::get_checksum() const
    {
        return npc_player_index.raw_value();
    }

    void use_player_unity_ability_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "ability_id", ability_id, entity_id());
        serialize_with_default(s, "target_id", target_id, entity_id());
        serialize_command_offset(s, "target_offset", target_offset);
    }

    u32 use_player_unity_ability_command::get_checksum() const
    {
        return ability_id.raw_value() + target_id.raw_value() + checksum_command_offset(target_offset);
    }

    void increase_player_unity_ability_level_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "ability_index", ability_index);
    }

    u32 increase_player_unity_ability_level_command::get_checksum() const
    {
        return ability_index.raw_value();
    }
} // namespace velk
