#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <vector>

namespace velk
{
    class serializer;

    // A level on each phase resonance track, indexed by
    // player_phase_resonance_track_type; the largest value means no level.
    using phase_resonance_track_levels = std::array<i32, 3>;
    constexpr i32 no_phase_resonance_level = 2147483647;

    // The player's phase resonance. So far the stack of bought track levels,
    // whose last entry holds the current levels, and the points the player
    // has; the points' sources come with the player territory.
    class player_phase_resonance
    {
      public:
        // The last entry; no level on any track while the stack is empty.
        phase_resonance_track_levels get_current_track_levels() const;
        const std::vector<phase_resonance_track_levels>& get_track_levels_stack() const { return _track_levels_stack; }
        // A bought level: the new current levels.
        void push_track_levels(const phase_resonance_track_levels& levels) { _track_levels_stack.push_back(levels); }

        friend bool operator==(const player_phase_resonance&, const player_phase_resonance&) = default;

        // The points the player has now, spent or not.
        i32 total_acquired_points = 0;

        // "track_levels_stack": each entry a fixed array of three levels;
        // "total_acquired_points", left out when 0.
        friend void serialize(serializer& s, player_phase_resonance& resonance);
        // Each entry's levels weighted by their track (1 to 3), the entries
        // by their position; + the total points.
        friend u32 make_checksum(const player_phase_resonance& resonance);

      private:
        std::vector<phase_resonance_track_levels> _track_levels_stack;
    };

    void serialize(serializer& s, player_phase_resonance& resonance);
    u32 make_checksum(const player_phase_resonance& resonance);
} // namespace velk
