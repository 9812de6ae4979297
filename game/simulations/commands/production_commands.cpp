#include "game/simulations/commands/production_commands.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void build_unit_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "factory_ids", factory_ids);
        serialize_with_default(s, "fleet_id", fleet_id, entity_id());
        serialize_raw_id(s, "unit_definition_index", unit_definition_index);
        serialize_size(s, "offset", offset);
        serialize_size(s, "count", count);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 build_unit_command::get_checksum() const
    {
        return checksum_unit_ids(factory_ids) + fleet_id.raw_value() + unit_definition_index.raw_value() +
               fletcher32_of(offset) + fletcher32_of(count) + checksum_bool(will_use_market);
    }

    void stop_build_unit_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "factory_ids", factory_ids);
        serialize_with_default(s, "fleet_id", fleet_id, entity_id());
        serialize_raw_id(s, "unit_definition_index", unit_definition_index);
        serialize_size(s, "count", count);
    }

    u32 stop_build_unit_command::get_checksum() const
    {
        return checksum_unit_ids(factory_ids) + fleet_id.raw_value() + unit_definition_index.raw_value() +
               fletcher32_of(count);
    }

    void move_build_unit_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "factory_id", factory_id, entity_id());
        serialize_raw_id(s, "to_move_deliverable_id", to_move_deliverable_id);
        serialize_size(s, "to_move_count", to_move_count);
        serialize_with_default(s, "move_before_deliverable_id", move_before_deliverable_id, named_integral<u32>());
    }

    u32 move_build_unit_command::get_checksum() const
    {
        return factory_id.raw_value() + to_move_deliverable_id.raw_value() + fletcher32_of(to_move_count) +
               move_before_deliverable_id.raw_value();
    }

    void build_exotic_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "exotic_index", exotic_index);
        serialize_size(s, "count", count);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 build_exotic_command::get_checksum() const
    {
        return static_cast<u32>(exotic_index.raw_value()) + fletcher32_of(count) + checksum_bool(will_use_market);
    }

    void stop_build_exotic_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "deliverable_id", deliverable_id, named_integral<u32>());
        serialize_with_default(s, "exotic_index", exotic_index, exotic_type_index());
        serialize_size(s, "count", count);
    }

    u32 stop_build_exotic_command::get_checksum() const
    {
        return deliverable_id.raw_value() + static_cast<u32>(exotic_index.raw_value()) + fletcher32_of(count);
    }

    void move_build_exotic_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "deliverable_id", deliverable_id);
        serialize_size(s, "to_index", to_index);
    }

    u32 move_build_exotic_command::get_checksum() const
    {
        return deliverable_id.raw_value() + fletcher32_of(to_index);
    }

    void change_carrier_strikecraft_count_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "carrier_ids", carrier_ids);
        serialize_raw_id(s, "slot_index", slot_index);
        velk::serialize(s, "delta", delta);
    }

    u32 change_carrier_strikecraft_count_command::get_checksum() const
    {
        return checksum_unit_ids(carrier_ids) + slot_index.raw_value() + static_cast<u32>(delta);
    }

    void set_unit_factory_deliverable_destination_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "factory_id", factory_id, entity_id());
        serialize_with_default(s, "deliverable_id", deliverable_id, named_integral<u32>());
        serialize_unit_ids(s, "factory_ids", factory_ids);
        serialize_with_default(s, "deliverable_definition_index", deliverable_definition_index,
                               entity_definition_index());
        velk::serialize(s, "destination", destination);
    }

    u32 set_unit_factory_deliverable_destination_command::get_checksum() const
    {
        return factory_id.raw_value() + deliverable_id.raw_value() + checksum_unit_ids(factory_ids) +
               deliverable_definition_index.raw_value() + checksum_destination_snapshot(destination);
    }
} // namespace velk
