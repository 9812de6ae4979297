#include "game/simulations/commands/research_commands.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/commands/command_fields.h"

namespace velk
{
    void start_acquire_research_tier_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "domain", domain);
        serialize_raw_id(s, "tier", tier);
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 start_acquire_research_tier_command::get_checksum() const
    {
        return static_cast<u32>(domain) + static_cast<u32>(tier.raw_value()) + checksum_bool(will_use_market);
    }

    void stop_acquire_research_tier_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_enum_by_value(s, "domain", domain);
        serialize_raw_id(s, "tier", tier);
    }

    u32 stop_acquire_research_tier_command::get_checksum() const
    {
        return static_cast<u32>(domain) + static_cast<u32>(tier.raw_value());
    }

    void start_research_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "research_subject_id", research_subject_id, entity_id());
        velk::serialize(s, "will_use_market", will_use_market);
    }

    u32 start_research_command::get_checksum() const
    {
        return research_subject_id.raw_value() + checksum_bool(will_use_market);
    }

    void stop_research_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "research_subject_id", research_subject_id, entity_id());
    }

    u32 stop_research_command::get_checksum() const
    {
        return research_subject_id.raw_value();
    }

    void move_research_command::serialize(serializer& s)
    {
        command::serialize(s);
        serialize_with_default(s, "research_subject_id", research_subject_id, entity_id());
        serialize_size(s, "new_index", new_index);
    }

    u32 move_research_command::get_checksum() const
    {
        return research_subject_id.raw_value();
    }
} // namespace velk
