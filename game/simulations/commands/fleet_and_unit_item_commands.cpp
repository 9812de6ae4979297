#include "game/simulations/commands/fleet_and_unit_item_commands.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void create_fleet_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 create_fleet_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void delete_fleet_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "fleet_id", fleet_id, entity_id());
    }

    u32 delete_fleet_command::get_checksum() const
    {
        return fleet_id.raw_value();
    }

    void join_fleet_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "fleet_id", fleet_id, entity_id());
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 join_fleet_command::get_checksum() const
    {
        return fleet_id.raw_value() + checksum_unit_ids(unit_ids);
    }

    void leave_fleet_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 leave_fleet_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void purchase_unit_item_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "purchasing_unit_id", purchasing_unit_id, entity_id());
        serialize_raw_id(s, "item_definition_index", item_definition_index);
        serialize_raw_id(s, "item_index", item_index);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 purchase_unit_item_command::get_checksum() const
    {
        return purchasing_unit_id.raw_value() + item_definition_index.raw_value() + item_index.raw_value() +
               checksum_bool(will_use_market);
    }

    void move_unit_item_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "item_id", item_id, entity_id());
        serialize_raw_id(s, "destination_index", destination_index);
    }

    u32 move_unit_item_command::get_checksum() const
    {
        return item_id.raw_value() + destination_index.raw_value();
    }

    void remove_unit_item_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "item_id", item_id, entity_id());
    }

    u32 remove_unit_item_command::get_checksum() const
    {
        return item_id.raw_value();
    }
} // namespace velk
