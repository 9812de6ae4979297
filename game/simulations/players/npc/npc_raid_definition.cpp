#include "game/simulations/players/npc/npc_raid_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/buffs/buff_definition.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void npc_raid_definition::validate(validation_error_sink& errors) const
    {
        units.validate(errors);
        if (supply.has_value())
        {
            check_greater_than_zero(errors, "supply", static_cast<i64>(*supply));
        }
        if (highest_used_supply_scalar.has_value())
        {
            check_greater_than_zero(errors, "highest_used_supply_scalar", *highest_used_supply_scalar);
        }
        if (supply.has_value() && highest_used_supply_scalar.has_value())
        {
            errors.add_error("only one of 'supply' or 'highest_used_supply_scalar' may be specified");
        }
        else if (!supply.has_value() && !highest_used_supply_scalar.has_value())
        {
            errors.add_error("either 'supply' or 'highest_used_supply_scalar' must be specified");
        }
        if (!buff.get_id().get_text().empty())
        {
            check_definition_id<buff_definition>(errors, buff.get_id());
        }
        if (!action_data_source.get_id().get_text().empty())
        {
            check_definition_id<action_data_source_definition>(errors, action_data_source.get_id());
        }
    }

    bool operator==(const npc_raid_definition& a, const npc_raid_definition& b)
    {
        return a.arrival_delay_duration == b.arrival_delay_duration && a.units == b.units && a.supply == b.supply &&
               a.highest_used_supply_scalar == b.highest_used_supply_scalar && a.buff.get_id() == b.buff.get_id() &&
               a.action_data_source.get_id() == b.action_data_source.get_id();
    }

    void serialize(serializer& s, npc_raid_definition& raid)
    {
        serialize_float_with_default(s, "arrival_delay_duration", raid.arrival_delay_duration, 10.f);
        serialize_object(s, "units", raid.units);
        serialize_optional_i32(s, "supply", raid.supply);
        serialize_optional_float(s, "highest_used_supply_scalar", raid.highest_used_supply_scalar);
        serialize_resource_ptr_with_default(s, "buff", raid.buff, "");
        serialize_resource_ptr_with_default(s, "action_data_source", raid.action_data_source, "");
    }

    u32 make_checksum(const npc_raid_definition& raid)
    {
        u32 checksum = fletcher32_of(raid.arrival_delay_duration) + make_checksum_spawn_units_definition(raid.units);
        if (raid.supply.has_value())
        {
            checksum += static_cast<u32>(*raid.supply) + 1u;
        }
        if (raid.highest_used_supply_scalar.has_value())
        {
            checksum += fletcher32_of(*raid.highest_used_supply_scalar) + 1u;
        }
        return checksum + make_text_checksum(raid.buff.get_id().get_text()) +
               make_text_checksum(raid.action_data_source.get_id().get_text());
    }

    void serialize(serializer& s, npc_raid_level_definition& level)
    {
        serialize_object(s, "raid", level.raid);
    }
} // namespace velk
