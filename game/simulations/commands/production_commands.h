#pragma once

// The commands that run a player's production: units at unit factories,
// exotics at exotic factories, carriers' squadrons and where delivered units
// go.

#include "engine/utility/named_integral.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/exotics/exotic_type_index.h"

#include <vector>

namespace velk
{
    // For a fleet (fleet_id set) or at the factories in turn, starting at the
    // factory at offset.
    class build_unit_command final : public command
    {
      public:
        build_unit_command() : command(command_id::build_unit) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> factory_ids;
        entity_id fleet_id;
        entity_definition_index unit_definition_index;
        u64 offset = 0;
        u64 count = 0;
        bool will_use_market = false;
    };

    class stop_build_unit_command final : public command
    {
      public:
        stop_build_unit_command() : command(command_id::stop_build_unit) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> factory_ids;
        entity_id fleet_id;
        entity_definition_index unit_definition_index;
        u64 count = 0;
    };

    // Without a deliverable to move before, the deliverables go to the end.
    class move_build_unit_command final : public command
    {
      public:
        move_build_unit_command() : command(command_id::move_build_unit) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id factory_id;
        named_integral<u32> to_move_deliverable_id;
        u64 to_move_count = 0;
        named_integral<u32> move_before_deliverable_id;
    };

    class build_exotic_command final : public command
    {
      public:
        build_exotic_command() : command(command_id::build_exotic) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        exotic_type_index exotic_index;
        u64 count = 0;
        bool will_use_market = false;
    };

    // One queue entry (deliverable_id set) or count builds of the exotic kind.
    class stop_build_exotic_command final : public command
    {
      public:
        stop_build_exotic_command() : command(command_id::stop_build_exotic) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        named_integral<u32> deliverable_id;
        exotic_type_index exotic_index;
        u64 count = 0;
    };

    class move_build_exotic_command final : public command
    {
      public:
        move_build_exotic_command() : command(command_id::move_build_exotic) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        named_integral<u32> deliverable_id;
        u64 to_index = 0;
    };

    // Adds (delta above 0) or removes |delta| squadrons over the carriers' slot.
    class change_carrier_strikecraft_count_command final : public command
    {
      public:
        change_carrier_strikecraft_count_command() : command(command_id::change_carrier_strikecraft_count) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        std::vector<entity_id> carrier_ids;
        named_integral<u32> slot_index;
        i32 delta = 0;
    };

    // For one deliverable of a factory, or for every queued deliverable of a
    // definition at the factories.
    class set_unit_factory_deliverable_destination_command final : public command
    {
      public:
        set_unit_factory_deliverable_destination_command()
            : command(command_id::set_unit_factory_deliverable_destination)
        {
        }

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id factory_id;
        named_integral<u32> deliverable_id;
        std::vector<entity_id> factory_ids;
        entity_definition_index deliverable_definition_index;
        destination_snapshot destination;
    };
} // namespace velk
