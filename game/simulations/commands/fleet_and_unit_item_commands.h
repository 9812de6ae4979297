#pragma once

// The commands that manage fleets and the items units carry.

#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_definition.h"

#include <vector>

namespace velk
{
    // A new fleet, joined by the units that may join fleets.
    class create_fleet_command final : public command
    {
      public:
        create_fleet_command() : command(command_id::create_fleet) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    class delete_fleet_command final : public command
    {
      public:
        delete_fleet_command() : command(command_id::delete_fleet) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id fleet_id;
    };

    // Without a fleet id the units join a new fleet.
    class join_fleet_command final : public command
    {
      public:
        join_fleet_command() : command(command_id::join_fleet) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id fleet_id;
        std::vector<entity_id> unit_ids;
    };

    class leave_fleet_command final : public command
    {
      public:
        leave_fleet_command() : command(command_id::leave_fleet) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> unit_ids;
    };

    // The item definition is named by its index; the item goes into the slot.
    class purchase_unit_item_command final : public command
    {
      public:
        purchase_unit_item_command() : command(command_id::purchase_unit_item) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id purchasing_unit_id;
        entity_definition_index item_definition_index;
        named_integral<u8> item_index;
        bool will_use_market = false;
    };

    class move_unit_item_command final : public command
    {
      public:
        move_unit_item_command() : command(command_id::move_unit_item) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id item_id;
        named_integral<u8> destination_index;
    };

    class remove_unit_item_command final : public command
    {
      public:
        remove_unit_item_command() : command(command_id::remove_unit_item) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id item_id;
    };
} // namespace velk
