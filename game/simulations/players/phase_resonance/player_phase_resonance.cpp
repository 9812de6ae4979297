#include "game/simulations/players/phase_resonance/player_phase_resonance.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"

namespace velk
{
    namespace
    {
        // Five levels on each of the three tracks, bought one at a time.
        constexpr u64 player_phase_resonance_max_stack_size = 15;
    } // namespace

    phase_resonance_track_levels player_phase_resonance::get_current_track_levels() const
    {
        if (_track_levels_stack.empty())
        {
            return {no_phase_resonance_level, no_phase_resonance_level, no_phase_resonance_level};
        }
        return _track_levels_stack.back();
    }

    void serialize(serializer& s, player_phase_resonance& resonance)
    {
        serialize_vector(s, "track_levels_stack", resonance._track_levels_stack, {},
                         player_phase_resonance_max_stack_size);
        serialize_i32_with_default(s, "total_acquired_points", resonance.total_acquired_points, 0);
    }

    u32 make_checksum(const player_phase_resonance& resonance)
    {
        return make_list_checksum(resonance._track_levels_stack,
                                  [](const phase_resonance_track_levels& levels) {
                                      return make_list_checksum(levels,
                                                                [](i32 level) { return static_cast<u32>(level); });
                                  }) +
               static_cast<u32>(resonance.total_acquired_points);
    }
} // namespace velk
