#include "game/simulations/players/phase_resonance/player_phase_resonance_levels.h"

#include "game/simulations/players/phase_resonance/player_phase_resonance.h"
#include "game/simulations/players/territory/player_territory_definitions.h"

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        i32 clamp_phase_resonance_points(i64 points)
        {
            return static_cast<i32>(
                std::clamp<i64>(points, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
        }
    } // namespace

    i64 get_phase_resonance_spent_points(const player_phase_resonance& resonance,
                                         const player_phase_resonance_definition& definition)
    {
        i64 spent = 0;
        for (const i32 level : resonance.get_current_track_levels())
        {
            if (level >= 0 && static_cast<u64>(level) < definition.levels.size())
            {
                spent += definition.levels[static_cast<std::size_t>(level)].point_cost;
            }
        }
        return spent;
    }

    phase_resonance_track_level_query make_can_increase_phase_resonance_track_level_query(
        const player_phase_resonance& resonance, const player_phase_resonance_definition* definition,
        player_phase_resonance_track_type track)
    {
        phase_resonance_track_level_query query;
        const auto track_index = static_cast<u32>(track);
        if (definition == nullptr || definition->levels.empty() ||
            track_index >= static_cast<u32>(player_phase_resonance_track_type::count))
        {
            return query;
        }
        query.exists = true;
        query.max_level = clamp_phase_resonance_points(static_cast<i64>(definition->levels.size()) - 1);
        const i32 current = resonance.get_current_track_levels()[track_index];
        query.next_level = current == no_phase_resonance_level || current < 0 ? 0 : current + 1;
        query.available_points = clamp_phase_resonance_points(i64{resonance.total_acquired_points} -
                                                              get_phase_resonance_spent_points(resonance, *definition));
        if (query.next_level <= query.max_level)
        {
            const auto next = static_cast<std::size_t>(query.next_level);
            i64 price = definition->levels[next].point_cost;
            if (next >= 1)
            {
                price = std::max<i64>(0, price - definition->levels[next - 1].point_cost);
            }
            query.price = clamp_phase_resonance_points(price);
        }
        return query;
    }

    bool increase_phase_resonance_track_level(player_phase_resonance& resonance,
                                              const player_phase_resonance_definition* definition,
                                              player_phase_resonance_track_type track)
    {
        const phase_resonance_track_level_query query =
            make_can_increase_phase_resonance_track_level_query(resonance, definition, track);
        if (!query.get_status().is_ok())
        {
            return false;
        }
        phase_resonance_track_levels levels = resonance.get_current_track_levels();
        levels[static_cast<u32>(track)] = query.next_level;
        resonance.push_track_levels(levels);
        return true;
    }
} // namespace velk
