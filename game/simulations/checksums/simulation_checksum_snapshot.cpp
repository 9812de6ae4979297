#include "game/simulations/checksums/simulation_checksum_snapshot.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    namespace
    {
        // The lines a report lists at most; the first differences are the
        // ones that matter.
        constexpr u64 max_snapshot_difference_lines = 51;

        void append_snapshot_entry(std::string& text, const simulation_checksum_snapshot_entry& entry)
        {
            text += fmt::format("[{}] f={} , p={}", entry.unit_id, entry.f, entry.p);
        }
    } // namespace

    void simulation_checksum_snapshot::compare(simulation_tick tick, const simulation_checksum_snapshot& actual,
                                               const simulation_checksum_snapshot& expected)
    {
        if (actual.entries == expected.entries)
        {
            return;
        }
        std::string text;
        if (actual.entries.size() != expected.entries.size())
        {
            text = "units.size() does not match";
        }
        else
        {
            u64 line_count = 0;
            for (std::size_t i = 0; i < actual.entries.size() && line_count < max_snapshot_difference_lines; ++i)
            {
                if (actual.entries[i] == expected.entries[i])
                {
                    continue;
                }
                append_snapshot_entry(text, actual.entries[i]);
                text += " != ";
                append_snapshot_entry(text, expected.entries[i]);
                text += '\n';
                ++line_count;
            }
        }
        VELK_ALERT("checksum snapshot does not match @ {}.\n\n{}", tick, text);
    }
} // namespace velk
