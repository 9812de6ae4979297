#include "game/simulations/audit/simulation_audit_record_entry.h"

#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        using entry_type = simulation_audit_record_entry_type;

        void serialize_id(serializer& s, std::string_view key, named_integral<u32>& id)
        {
            serialize_with_default(s, key, id, named_integral<u32>());
        }
    } // namespace

    std::string simulation_audit_record_entry::to_string() const
    {
        switch (type)
        {
        case entry_type::create_unit:
            return fmt::format("create_unit : {}", source);
        case entry_type::add_pending_damage:
            return fmt::format("add_pending_damage : {} -> {} ({})", source, destination, checksum_0);
        case entry_type::add_planet_bombing_damage:
            return fmt::format("add_planet_bombing_damage : {} -> {} ({})", source, destination, checksum_0);
        case entry_type::update_physics_goal_destination:
            return fmt::format("update_physics_goal_destination : {} -> {} ({}, {})", source, destination, checksum_0,
                               checksum_1);
        case entry_type::player_ai:
            return fmt::format("player_ai : {} -> {}", source, message);
        case entry_type::count:
            VELK_ASSERT(false);
            break;
        }
        return {};
    }

    void serialize(serializer& s, simulation_audit_record_entry& entry)
    {
        serialize_enum_by_value(s, "type", entry.type);
        switch (entry.type)
        {
        case entry_type::create_unit:
            serialize_id(s, "source", entry.source);
            break;
        case entry_type::add_pending_damage:
        case entry_type::add_planet_bombing_damage:
            serialize(s, "checksum_0", entry.checksum_0);
            serialize_id(s, "source", entry.source);
            serialize_id(s, "destination", entry.destination);
            break;
        case entry_type::update_physics_goal_destination:
            serialize(s, "checksum_0", entry.checksum_0);
            serialize(s, "checksum_1", entry.checksum_1);
            serialize_id(s, "source", entry.source);
            serialize_id(s, "destination", entry.destination);
            break;
        case entry_type::player_ai:
            serialize_id(s, "source", entry.source);
            serialize(s, "message", entry.message);
            break;
        case entry_type::count:
            VELK_ASSERT(false);
            break;
        }
    }
} // namespace velk
