#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // The game-wide NPC constants: the "npc" block of the player uniforms.
    struct npc_uniforms
    {
        // The greatest supply any playable player has used that each NPC
        // level still covers, lowest level first.
        std::array<i32, 4> npc_level_minimum_fleet_supply_thresholds{};
        // Seconds from a player's request until an NPC breaks its cease fire
        // with that player.
        f32 break_alliance_duration = 0.f;

        // Each supply threshold must be >= 0; messages go to the sink and
        // loading goes on.
        void validate(validation_error_sink& errors) const;
        // The position-weighted thresholds + F(break_alliance_duration).
        u32 make_checksum() const;

        friend bool operator==(const npc_uniforms&, const npc_uniforms&) = default;
    };

    // "npc_level_minimum_fleet_supply_thresholds" (four integers, left out
    // when all 0) and "break_alliance_duration" (left out when 0; not finite
    // or negative is a reader error).
    void serialize_npc_uniforms(serializer& s, npc_uniforms& uniforms);
    void serialize(serializer& s, npc_uniforms& uniforms);
} // namespace velk
