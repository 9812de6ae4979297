#pragma once

// The commands that build on planets: structures, track upgrades and the
// structure plate's spin.

#include "engine/resources/resource_ptr.h"
#include "game/simulations/commands/command.h"
#include "game/simulations/core/galaxy_offset.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/planets/planet_track_type.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    // Where a structure is built: an offset in the frame of a gravity well.
    // Without a position the well has no id and the offset is zero.
    struct build_structure_position
    {
        entity_id gravity_well_id;
        galaxy_offset offset;

        friend bool operator==(const build_structure_position&, const build_structure_position&) = default;
    };

    // "gravity_well_id" (left out without one) and "offset" (an object of
    // "space" and "offset").
    void serialize(serializer& s, build_structure_position& position);

    // With a position it builds once there, whatever the count; without one the
    // planet finds a place for each of count structures.
    class build_structure_command final : public command
    {
      public:
        build_structure_command() : command(command_id::build_structure) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        resource_ptr<unit_definition> structure_definition;
        entity_id planet_id;
        build_structure_position position;
        bool use_anchor_structure = false;
        u64 count = 0;
        bool will_use_market = false;
    };

    class stop_build_structure_command final : public command
    {
      public:
        stop_build_structure_command() : command(command_id::stop_build_structure) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        resource_ptr<unit_definition> structure_definition;
        entity_id planet_id;
    };

    class move_build_structure_command final : public command
    {
      public:
        move_build_structure_command() : command(command_id::move_build_structure) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id structure_id;
        u64 to_index = 0;
    };

    // An unfinished structure of the definition first, else a finished one.
    class remove_structure_command final : public command
    {
      public:
        remove_structure_command() : command(command_id::remove_structure) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        resource_ptr<unit_definition> structure_definition;
        entity_id planet_id;
    };

    class upgrade_planet_track_command final : public command
    {
      public:
        upgrade_planet_track_command() : command(command_id::upgrade_planet_track) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
        planet_track_type track_type = planet_track_type::defense;
        bool will_use_market = false;
    };

    class stop_upgrade_planet_track_command final : public command
    {
      public:
        stop_upgrade_planet_track_command() : command(command_id::stop_upgrade_planet_track) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
        planet_track_type track_type = planet_track_type::defense;
    };

    class move_upgrade_planet_track_command final : public command
    {
      public:
        move_upgrade_planet_track_command() : command(command_id::move_upgrade_planet_track) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
        u64 from_upgrade_index = 0;
        u64 to_upgrade_index = 0;
    };

    // The spin is in radians.
    class set_planet_structure_plate_spin_command final : public command
    {
      public:
        set_planet_structure_plate_spin_command() : command(command_id::set_planet_structure_plate_spin) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
        f32 destination_spin = 0.f;
    };

    class stop_planet_structure_plate_spin_command final : public command
    {
      public:
        stop_planet_structure_plate_spin_command() : command(command_id::stop_planet_structure_plate_spin) {}

        void execute(simulation& simulation, player_index issuing_player) override;
        void serialize(serializer& s) override;
        u32 get_checksum() const override;

        entity_id planet_id;
    };
} // namespace velk
