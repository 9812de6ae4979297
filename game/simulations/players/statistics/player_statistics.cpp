#include "game/simulations/players/statistics/player_statistics.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, player_statistics_snapshot& snapshot)
    {
        serialize_raw_id(s, "tick", snapshot.tick);
        serialize_finite(s, "owned_gravity_well_count", snapshot.owned_gravity_well_count);
    }

    void serialize(serializer& s, player_statistics& statistics)
    {
        serialize_vector(s, "history", statistics._history);
        begin_fixed_size_array(s, "ranges", statistics._ranges.size());
        for (player_statistic_range& range : statistics._ranges)
        {
            begin_fixed_size_array_element(s, 2, true);
            serialize_element(s, range.lower);
            serialize_element(s, range.upper);
            end_array_element(s);
        }
        end_array(s);
        serialize_finite(s, "gross_damage_dealt", statistics.gross_damage_dealt);
        serialize_finite(s, "overkill_damage_dealt", statistics.overkill_damage_dealt);
        serialize_finite(s, "weapon_idle_time", statistics.weapon_idle_time);
        serialize(s, "weapon_idle_time_sample_count", statistics.weapon_idle_time_sample_count);
    }

    u32 make_checksum(const player_statistics& statistics)
    {
        return make_list_checksum(statistics._history, [](const player_statistics_snapshot& each) {
            return each.tick.raw_value() + fletcher32_of(each.owned_gravity_well_count);
        });
    }
} // namespace velk
