#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/time/simulation_tick.h"

#include <memory>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;
    class setting_repository;
    class uint_setting;
    template <typename T> class basic_setting;

    // The two user settings behind one use of periodic checksums:
    // "{prefix}.interval" (ticks, default 1000, that is 10 s) and
    // "{prefix}.quality" (default minimal).
    struct periodic_simulation_checksum_settings
    {
        std::shared_ptr<uint_setting> interval;
        std::shared_ptr<basic_setting<simulation_checksum_quality>> quality;
    };

    // Checksums taken every tick_interval ticks from a starting tick at a
    // quality; on when the quality is not none and the interval not 0.
    struct periodic_simulation_checksum_params
    {
        u32 tick_interval = 1000;
        simulation_checksum_quality quality = simulation_checksum_quality::minimal;

        friend bool operator==(const periodic_simulation_checksum_params&,
                               const periodic_simulation_checksum_params&) = default;

        bool is_enabled() const { return quality != simulation_checksum_quality::none && tick_interval != 0; }

        // Whether a checksum is due at the current tick: never when off;
        // otherwise when (current - starting) is a multiple of the interval,
        // the starting tick included. Both ticks must have values and the
        // current one must not be before the starting one.
        bool is_checksum_tick(simulation_tick starting_tick, simulation_tick current_tick) const;

        // "{ quality:minimal , tick_interval:1000 }".
        std::string to_string() const;

        // The params the two settings hold now.
        static periodic_simulation_checksum_params from_settings(const periodic_simulation_checksum_settings& settings);
        // Makes the two settings under the prefix.
        static void register_settings(periodic_simulation_checksum_settings& settings, std::string_view prefix);
        // Adds both to the repository, the interval first.
        static void add_settings(const periodic_simulation_checksum_settings& settings, setting_repository& repository);
    };

    // "tick_interval", then "quality" as a signed 32-bit number (out of
    // range is a reader error that leaves it).
    void serialize(serializer& s, periodic_simulation_checksum_params& params);
} // namespace velk
