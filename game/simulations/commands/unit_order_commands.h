#pragma once

// The commands that steer units: orders, abilities, rally points, names and per-unit switches.

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    // Moves the units that can move to the target, with the offset, in a formation
    // unless queued.
    class move_command final : public command
    {
      public:
        move_command() : command(command_id::move) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> mover_ids;
        entity_id target_id;
        std::optional<galaxy_offset> target_offset;
        bool do_threat_avoidance_pathing = false;
        bool is_queued = false;
        f32 spacing_scalar = 0.f;
    };

    // Turns the units toward a horizontal direction.
    class rotate_command final : public command
    {
      public:
        rotate_command() : command(command_id::rotate) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
        float3 forward;
        bool is_queued = false;
    };

    // Attacks the targets, in one nearest-first order with focus fire.
    class attack_command final : public command
    {
      public:
        attack_command() : command(command_id::attack) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> attacker_ids;
        std::vector<entity_id> target_ids;
        bool focus_fire = false;
        bool is_queued = false;
    };

    class retreat_command final : public command
    {
      public:
        retreat_command() : command(command_id::retreat) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
        bool is_queued = false;
    };

    class stop_units_command final : public command
    {
      public:
        stop_units_command() : command(command_id::stop_units) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    // Steps the units' auto order mode on from the source unit's (the first
    // unit's without one).
    class change_unit_ai_auto_order_mode_command final : public command
    {
      public:
        change_unit_ai_auto_order_mode_command() : command(command_id::change_unit_ai_auto_order_mode) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id source_unit_id;
        std::vector<entity_id> unit_ids;
        bool is_forward = false;
    };

    // The ability at the index of each user, on the target or untargeted.
    class use_ability_command final : public command
    {
      public:
        use_ability_command() : command(command_id::use_ability) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> user_ids;
        named_integral<u8> ability_index;
        entity_id target_id;
        std::optional<galaxy_offset> target_offset;
        bool is_queued = false;
    };

    class increase_ability_level_command final : public command
    {
      public:
        increase_ability_level_command() : command(command_id::increase_ability_level) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id ability_owner_id;
        named_integral<u8> ability_index;
    };

    class toggle_is_ability_auto_cast_enabled_command final : public command
    {
      public:
        toggle_is_ability_auto_cast_enabled_command() : command(command_id::toggle_is_ability_auto_cast_enabled) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
        named_integral<u8> ability_index;
    };

    class toggle_is_jump_with_formation_enabled_command final : public command
    {
      public:
        toggle_is_jump_with_formation_enabled_command() : command(command_id::toggle_is_jump_with_formation_enabled) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    // The name takes no part in the checksum.
    class rename_unit_command final : public command
    {
      public:
        rename_unit_command() : command(command_id::rename_unit) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id unit_id;
        std::u16string name;
    };

    // Docks carriers' strikecraft and strikecraft themselves.
    class dock_command final : public command
    {
      public:
        dock_command() : command(command_id::dock) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    // Launches carriers' strikecraft and strikecraft themselves.
    class launch_command final : public command
    {
      public:
        launch_command() : command(command_id::launch) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    // A rally point at the destination for the units' factories.
    class set_rally_point_command final : public command
    {
      public:
        set_rally_point_command() : command(command_id::set_rally_point) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
        destination_snapshot destination;
    };

    // The ability of one unit item, used by the unit that carries it.
    class use_item_ability_command final : public command
    {
      public:
        use_item_ability_command() : command(command_id::use_item_ability) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id item_id;
        entity_id target_id;
        std::optional<galaxy_offset> target_offset;
        bool is_queued = false;
    };

    class toggle_is_item_ability_auto_cast_enabled_command final : public command
    {
      public:
        toggle_is_item_ability_auto_cast_enabled_command()
            : command(command_id::toggle_is_item_ability_auto_cast_enabled)
        {
        }

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id item_id;
    };

    class toggle_scuttle_units_command final : public command
    {
      public:
        toggle_scuttle_units_command() : command(command_id::toggle_scuttle_units) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
        bool stop_scuttle = false;
    };

    // The fleet's id is always written.
    class toggle_do_threat_avoidance_pathing_command final : public command
    {
      public:
        toggle_do_threat_avoidance_pathing_command() : command(command_id::toggle_do_threat_avoidance_pathing) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id fleet_id;
    };
} // namespace velk
