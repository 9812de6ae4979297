#include "game/simulations/commands/unit_order_commands.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void move_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "mover_ids", mover_ids);
        serialize_with_default(s, "target_id", target_id, entity_id());
        serialize_command_offset(s, "target_offset", target_offset);
        velk::serialize(s, "do_threat_avoidance_pathing", do_threat_avoidance_pathing);
        velk::serialize(s, "is_queued", is_queued);
        serialize_finite(s, "spacing_scalar", spacing_scalar);
    }

    u32 move_command::get_checksum() const
    {
        return checksum_unit_ids(mover_ids) + target_id.raw_value() + checksum_command_offset(target_offset) +
               checksum_bool(do_threat_avoidance_pathing) + checksum_bool(is_queued) + fletcher32_of(spacing_scalar);
    }

    void rotate_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
        serialize_finite_float3(s, "forward", forward);
        velk::serialize(s, "is_queued", is_queued);
    }

    u32 rotate_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids) + fletcher32_of(forward) + checksum_bool(is_queued);
    }

    void attack_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "attacker_ids", attacker_ids);
        serialize_unit_ids(s, "target_ids", target_ids);
        velk::serialize(s, "focus_fire", focus_fire);
        velk::serialize(s, "is_queued", is_queued);
    }

    u32 attack_command::get_checksum() const
    {
        return checksum_unit_ids(attacker_ids) + checksum_unit_ids(target_ids) + checksum_bool(focus_fire) +
               checksum_bool(is_queued);
    }

    void retreat_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
        velk::serialize(s, "is_queued", is_queued);
    }

    u32 retreat_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids) + checksum_bool(is_queued);
    }

    void stop_units_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 stop_units_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void change_unit_ai_auto_order_mode_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "source_unit_id", source_unit_id, entity_id());
        serialize_unit_ids(s, "unit_ids", unit_ids);
        velk::serialize(s, "is_forward", is_forward);
    }

    u32 change_unit_ai_auto_order_mode_command::get_checksum() const
    {
        return source_unit_id.raw_value() + checksum_unit_ids(unit_ids) + checksum_bool(is_forward);
    }

    void use_ability_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "user_ids", user_ids);
        serialize_raw_id(s, "ability_index", ability_index);
        serialize_with_default(s, "target_id", target_id, entity_id());
        serialize_command_offset(s, "target_offset", target_offset);
        velk::serialize(s, "is_queued", is_queued);
    }

    u32 use_ability_command::get_checksum() const
    {
        return checksum_unit_ids(user_ids) + ability_index.raw_value() + target_id.raw_value() +
               checksum_command_offset(target_offset) + checksum_bool(is_queued);
    }

    void increase_ability_level_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "ability_owner_id", ability_owner_id, entity_id());
        serialize_raw_id(s, "ability_index", ability_index);
    }

    u32 increase_ability_level_command::get_checksum() const
    {
        return ability_owner_id.raw_value() + ability_index.raw_value();
    }

    void toggle_is_ability_auto_cast_enabled_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
        serialize_raw_id(s, "ability_index", ability_index);
    }

    u32 toggle_is_ability_auto_cast_enabled_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids) + ability_index.raw_value();
    }

    void toggle_is_jump_with_formation_enabled_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 toggle_is_jump_with_formation_enabled_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void rename_unit_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "unit_id", unit_id, entity_id());
        velk::serialize(s, "name", name);
    }

    u32 rename_unit_command::get_checksum() const
    {
        return unit_id.raw_value();
    }

    void dock_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 dock_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void launch_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
    }

    u32 launch_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids);
    }

    void set_rally_point_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
        velk::serialize(s, "destination", destination);
    }

    u32 set_rally_point_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids) + checksum_destination_snapshot(destination);
    }

    void use_item_ability_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "item_id", item_id, entity_id());
        serialize_with_default(s, "target_id", target_id, entity_id());
        serialize_command_offset(s, "target_offset", target_offset);
        velk::serialize(s, "is_queued", is_queued);
    }

    u32 use_item_ability_command::get_checksum() const
    {
        return item_id.raw_value() + target_id.raw_value() + checksum_command_offset(target_offset) +
               checksum_bool(is_queued);
    }

    void toggle_is_item_ability_auto_cast_enabled_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "item_id", item_id, entity_id());
    }

    u32 toggle_is_item_ability_auto_cast_enabled_command::get_checksum() const
    {
        return item_id.raw_value();
    }

    void toggle_scuttle_units_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_unit_ids(s, "unit_ids", unit_ids);
        velk::serialize(s, "stop_scuttle", stop_scuttle);
    }

    u32 toggle_scuttle_units_command::get_checksum() const
    {
        return checksum_unit_ids(unit_ids) + checksum_bool(stop_scuttle);
    }

    void toggle_do_threat_avoidance_pathing_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_raw_id(s, "fleet_id", fleet_id);
    }

    u32 toggle_do_threat_avoidance_pathing_command::get_checksum() const
    {
        return fleet_id.raw_value();
    }
} // namespace velk
