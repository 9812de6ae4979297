#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"

#include <optional>

namespace velk
{
    class action_data_source_definition;
    class buff_definition;
    class serializer;
    class validation_error_sink;

    // The units an NPC sends against a target, and how much supply it adds
    // to the units it already has at home. Shared by events, auction
    // penalties and rewards.
    struct npc_raid_definition
    {
        // Seconds before the raid arrives.
        f32 arrival_delay_duration = 10.f;
        spawn_units_definition units;
        // Exactly one of the two sizes the raid.
        std::optional<i32> supply;
        std::optional<f32> highest_used_supply_scalar;
        resource_ptr<buff_definition> buff;
        resource_ptr<action_data_source_definition> action_data_source;

        // The units, then a size that must be above 0, exactly one size,
        // then the buff and action data source ids.
        void validate(validation_error_sink& errors) const;

        friend bool operator==(const npc_raid_definition& a, const npc_raid_definition& b);
    };

    bool operator==(const npc_raid_definition& a, const npc_raid_definition& b);

    // "arrival_delay_duration" (left out when 10), "units", "supply",
    // "highest_used_supply_scalar" (each left out when absent), "buff",
    // "action_data_source" (left out when empty).
    void serialize(serializer& s, npc_raid_definition& raid);
    // F(arrival delay) + the units' checksum + (supply + 1, or 0) +
    // (F(scalar) + 1, or 0) + the texts of the buff and data source ids.
    u32 make_checksum(const npc_raid_definition& raid);

    // One level of an auction penalty or of an event: its raid.
    struct npc_raid_level_definition
    {
        npc_raid_definition raid;

        friend bool operator==(const npc_raid_level_definition&, const npc_raid_level_definition&) = default;
    };

    // "raid" (required).
    void serialize(serializer& s, npc_raid_level_definition& level);
} // namespace velk
