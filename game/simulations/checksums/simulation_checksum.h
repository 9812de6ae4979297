#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/time/simulation_tick.h"

#include <string>
#include <string_view>

namespace velk
{
    class serializer;

    // The sync checksum of a simulation at one tick: one value per area of
    // the state, so that peers that diverged see where. An empty record has
    // quality none, no tick and every value 0.
    struct simulation_checksum
    {
        simulation_checksum_quality quality = simulation_checksum_quality::none;
        simulation_tick tick;
        u32 options = 0;
        u32 random_stream = 0;
        u32 units = 0;
        u32 players = 0;
        u32 weapons = 0;
        u32 formations = 0;
        u32 planet_modules = 0;
        u32 buffs = 0;
        u32 abilities = 0;
        u32 research_subjects = 0;
        u32 unit_items = 0;
        u32 physics = 0;
        u32 collisions = 0;
        u32 pending = 0;
        u32 other = 0;

        // Records differ when any field differs, quality and tick included.
        friend bool operator==(const simulation_checksum&, const simulation_checksum&) = default;

        // "{ quality:full , tick:12 , options:... }" with every field.
        std::string to_string() const;

        // True when the records are equal; otherwise alerts "Simulation
        // checksum does not match after '<context>'..." with both texts and
        // answers false.
        static bool check_matches(std::string_view context, const simulation_checksum& actual,
                                  const simulation_checksum& expected);
    };

    // Keys in field order: "quality" as a signed 32-bit number (out of range
    // is a reader error that leaves it), "tick" left out when it has no
    // value, then the fifteen values as plain unsigned 32-bit numbers.
    void serialize(serializer& s, simulation_checksum& checksum);
} // namespace velk
