#pragma once

// The commands that change a player's standing: human state, alliances and
// offers, bookmarks and control groups, automation, garrisons, surrender,
// AI directives, and the report of a sync error.

#include "engine/utility/named_integral.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/players/ai/player_ai_difficulty.h"
#include "game/simulations/players/ai/player_ai_directive_type.h"
#include "game/simulations/players/automation/player_automation_feature.h"
#include "game/simulations/players/bookmarks/player_bookmark_change.h"
#include "game/simulations/players/player_alliance_offer.h"
#include "game/simulations/players/player_human_state.h"
#include "game/simulations/time/simulation_tick.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    // What a sync_error_detected command reports: the tick and the two
    // players whose checksums differ, with both records.
    struct simulation_sync_error
    {
        simulation_tick tick;
        player_index player_index_a;
        player_index player_index_b;
        simulation_checksum checksum_a;
        simulation_checksum checksum_b;

        friend bool operator==(const simulation_sync_error&, const simulation_sync_error&) = default;
    };

    // "tick", "player_index_a" (left out without one), "player_index_b",
    // "checksum_a", "checksum_b".
    void serialize(serializer& s, simulation_sync_error& sync_error);

    // Made by the server when a player's human state changes. The name (at most
    // 32 characters) takes no part in the checksum.
    class set_player_human_state_command final : public command
    {
      public:
        set_player_human_state_command() : command(command_id::set_player_human_state) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_human_state human_state = player_human_state::none;
        std::u16string name;
        // Longer names are cut when read.
        static constexpr u64 max_player_name_length = 32;
        std::optional<player_ai_difficulty> enable_ai_difficulty;
    };

    class break_alliance_command final : public command
    {
      public:
        break_alliance_command() : command(command_id::break_alliance) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index other_player_index;
    };

    class toggle_break_npc_alliance_command final : public command
    {
      public:
        toggle_break_npc_alliance_command() : command(command_id::toggle_break_npc_alliance) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index npc_player_index;
    };

    class update_alliance_offer_command final : public command
    {
      public:
        update_alliance_offer_command() : command(command_id::update_alliance_offer) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_alliance_offer offer;
    };

    // Accepts or declines the offer.
    class finalize_alliance_offer_command final : public command
    {
      public:
        finalize_alliance_offer_command() : command(command_id::finalize_alliance_offer) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_alliance_offer offer;
        bool accept_offer = false;
    };

    // Made by the server when two players' periodic checksums disagree; it
    // changes no game state.
    class sync_error_detected_command final : public command
    {
      public:
        sync_error_detected_command() : command(command_id::sync_error_detected) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        simulation_sync_error sync_error;
    };

    class change_player_bookmark_command final : public command
    {
      public:
        change_player_bookmark_command() : command(command_id::change_player_bookmark) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_bookmark_change change;
    };

    // Replaces control group group_index (0 to 9) by the units.
    class change_player_control_group_command final : public command
    {
      public:
        change_player_control_group_command() : command(command_id::change_player_control_group) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        named_integral<u64> group_index;
        std::vector<entity_id> unit_ids;
    };

    class toggle_is_player_automation_feature_enabled_command final : public command
    {
      public:
        toggle_is_player_automation_feature_enabled_command()
            : command(command_id::toggle_is_player_automation_feature_enabled)
        {
        }

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_automation_feature feature = player_automation_feature::auto_upgrade_planet_track_defense;
    };

    class change_planet_garrison_behavior_command final : public command
    {
      public:
        change_planet_garrison_behavior_command() : command(command_id::change_planet_garrison_behavior) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> planet_ids;
        bool forward = false;
    };

    // It has no fields; its checksum is 0.
    class surrender_command final : public command
    {
      public:
        surrender_command() : command(command_id::surrender) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;
    };

    // A directive for an allied computer player at a gravity well.
    class set_player_ai_directive_command final : public command
    {
      public:
        set_player_ai_directive_command() : command(command_id::set_player_ai_directive) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index ai_player_index;
        player_ai_directive_type directive_type = player_ai_directive_type::attack;
        entity_id gravity_well_id;
    };

    class remove_player_ai_directive_command final : public command
    {
      public:
        remove_player_ai_directive_command() : command(command_id::remove_player_ai_directive) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        player_index ai_player_index;
    };

    // The two commands the game server makes itself. They never arrive in a
    // packet, so they carry their measured serialized size from the start
    // (the server's update size estimate needs one for every command).
    std::unique_ptr<set_player_human_state_command> make_set_player_human_state_command(
        player_human_state human_state, std::u16string name, std::optional<player_ai_difficulty> enable_ai_difficulty);
    std::unique_ptr<sync_error_detected_command> make_sync_error_detected_command(
        const simulation_sync_error& sync_error);
} // namespace velk
