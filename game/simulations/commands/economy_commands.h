#pragma once

// The commands that trade with NPC factions and spend player-wide resources.

#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/phase_resonance/player_phase_resonance_track_type.h"

#include <optional>

namespace velk
{
    class change_npc_auction_influence_points_bid_command final : public command
    {
      public:
        change_npc_auction_influence_points_bid_command() : command(command_id::change_npc_auction_influence_points_bid)
        {
        }

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index npc_player_index;
        i32 delta = 0;
    };

    class establish_home_planet_command final : public command
    {
      public:
        establish_home_planet_command() : command(command_id::establish_home_planet) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
    };

    // Metal and crystal only; each has its own market.
    class buy_npc_market_asset_command final : public command
    {
      public:
        buy_npc_market_asset_command() : command(command_id::buy_npc_market_asset) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        velk::asset_type asset_type = velk::asset_type::credits;
        f32 asset_amount = 0.f;
    };

    // Metal and crystal only; each has its own market.
    class sell_npc_market_asset_command final : public command
    {
      public:
        sell_npc_market_asset_command() : command(command_id::sell_npc_market_asset) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        velk::asset_type asset_type = velk::asset_type::credits;
        f32 asset_amount = 0.f;
    };

    class sell_npc_market_exotic_command final : public command
    {
      public:
        sell_npc_market_exotic_command() : command(command_id::sell_npc_market_exotic) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        velk::exotic_type_index exotic_type_index;
    };

    class change_trade_export_points_command final : public command
    {
      public:
        change_trade_export_points_command() : command(command_id::change_trade_export_points) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        velk::asset_type asset_type = velk::asset_type::credits;
        i32 delta = 0;
    };

    class increase_player_phase_resonance_track_level_command final : public command
    {
      public:
        increase_player_phase_resonance_track_level_command()
            : command(command_id::increase_player_phase_resonance_track_level)
        {
        }

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_phase_resonance_track_type track_type = player_phase_resonance_track_type::combat;
    };

    // The reward is the NPC's reputation reward number reward_index for the
    // player.
    class use_npc_reputation_reward_command final : public command
    {
      public:
        use_npc_reputation_reward_command() : command(command_id::use_npc_reputation_reward) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index npc_player_index;
        u64 reward_index = 0;
        entity_id target_id;
        std::optional<galaxy_offset> target_offset;
    };

    class reveal_npc_command final : public command
    {
      public:
        reveal_npc_command() : command(command_id::reveal_npc) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index npc_player_index;
    };

    class increase_npc_reputation_level_command final : public command
    {
      public:
        increase_npc_reputation_level_command() : command(command_id::increase_npc_reputation_level) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index npc_player_index;
    };

    // The ability must be the issuing player's own.
    class use_player_unity_ability_command final : public command
    {
      public:
        use_player_unity_ability_command() : command(command_id::use_player_unity_ability) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id ability_id;
        entity_id target_id;
        std::optional<galaxy_offset> target_offset;
    };

    class increase_player_unity_ability_level_command final : public command
    {
      public:
        increase_player_unity_ability_level_command() : command(command_id::increase_player_unity_ability_level) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        named_integral<u8> ability_index;
    };
} // namespace velk
