#pragma once

#include "engine/utility/named_integral.h"

#include <string>

namespace velk
{
    class serializer;

    enum class simulation_audit_record_entry_type : u32
    {
        // source: the new unit.
        create_unit = 0,
        // source, destination, checksum 0.
        add_pending_damage = 1,
        // source, destination, checksum 0.
        add_planet_bombing_damage = 2,
        // source, destination, checksum 0, checksum 1.
        update_physics_goal_destination = 3,
        // source, message.
        player_ai = 4,
        count = 5,
    };

    // One notable event of a tick, kept small so that a few hundred ticks of
    // them fit in memory.
    struct simulation_audit_record_entry
    {
        simulation_audit_record_entry_type type = simulation_audit_record_entry_type::create_unit;
        u32 checksum_0 = 0;
        u32 checksum_1 = 0;
        // Entity ids; no value when not set.
        named_integral<u32> source;
        named_integral<u32> destination;
        std::string message;

        friend bool operator==(const simulation_audit_record_entry&, const simulation_audit_record_entry&) = default;

        // The entry as one line of the record's text dump, with the fields its
        // type uses; the count asserts and it and any other value give the
        // empty text.
        std::string to_string() const;
    };

    // "type" (the integer value; one out of range is a reader error that
    // keeps the type), then the fields the type uses. Ids are left out when
    // they have no value.
    void serialize(serializer& s, simulation_audit_record_entry& entry);
} // namespace velk
