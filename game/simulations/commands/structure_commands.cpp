#include "game/simulations/commands/structure_commands.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void serialize(serializer& s, build_structure_position& position)
    {
        serialize_with_default(s, "gravity_well_id", position.gravity_well_id, entity_id());
        serialize(s, "offset", position.offset);
    }

    void build_structure_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_resource_ptr(s, "structure_definition", structure_definition);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
        velk::serialize(s, "position", position);
        velk::serialize(s, "use_anchor_structure", use_anchor_structure);
        serialize_size(s, "count", count);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 build_structure_command::get_checksum() const
    {
        return checksum_definition_id(structure_definition.get_id()) + planet_id.raw_value() +
               position.gravity_well_id.raw_value() + static_cast<u32>(position.offset.space) +
               fletcher32_of(position.offset.offset) + checksum_bool(use_anchor_structure) + fletcher32_of(count) +
               checksum_bool(will_use_market);
    }

    void stop_build_structure_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_resource_ptr(s, "structure_definition", structure_definition);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
    }

    u32 stop_build_structure_command::get_checksum() const
    {
        return checksum_definition_id(structure_definition.get_id()) + planet_id.raw_value();
    }

    void move_build_structure_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "structure_id", structure_id, entity_id());
        serialize_size(s, "to_index", to_index);
    }

    u32 move_build_structure_command::get_checksum() const
    {
        return structure_id.raw_value() + fletcher32_of(to_index);
    }

    void remove_structure_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_resource_ptr(s, "structure_definition", structure_definition);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
    }

    u32 remove_structure_command::get_checksum() const
    {
        return checksum_definition_id(structure_definition.get_id()) + planet_id.raw_value();
    }

    void upgrade_planet_track_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
        serialize_enum_by_value(s, "track_type", track_type);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 upgrade_planet_track_command::get_checksum() const
    {
        return planet_id.raw_value() + static_cast<u32>(track_type) + checksum_bool(will_use_market);
    }

    void stop_upgrade_planet_track_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
        serialize_enum_by_value(s, "track_type", track_type);
    }

    u32 stop_upgrade_planet_track_command::get_checksum() const
    {
        return planet_id.raw_value() + static_cast<u32>(track_type);
    }

    void move_upgrade_planet_track_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
        serialize_size(s, "from_upgrade_index", from_upgrade_index);
        serialize_size(s, "to_upgrade_index", to_upgrade_index);
    }

    u32 move_upgrade_planet_track_command::get_checksum() const
    {
        return planet_id.raw_value() + fletcher32_of(from_upgrade_index) + fletcher32_of(to_upgrade_index);
    }

    void set_planet_structure_plate_spin_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
        serialize_finite(s, "destination_spin", destination_spin);
    }

    u32 set_planet_structure_plate_spin_command::get_checksum() const
    {
        return planet_id.raw_value() + fletcher32_of(destination_spin);
    }

    void stop_planet_structure_plate_spin_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "planet_id", planet_id, entity_id());
    }

    u32 stop_planet_structure_plate_spin_command::get_checksum() const
    {
        return planet_id.raw_value();
    }
} // namespace velk
