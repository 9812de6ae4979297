#include "game/simulations/players/economy/player_influence.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"

namespace velk
{
    void serialize(serializer& s, player_influence& influence)
    {
        serialize(s, "current_influence_points", influence.current_influence_points);
        serialize(s, "max_influence_points", influence.max_influence_points);
        serialize_finite(s, "influence_point_progress", influence.influence_point_progress);
        begin_object(s, "rate");
        serialize_finite(s, "base_rate", influence._rate.base_rate);
        serialize_finite(s, "additive_rate", influence._rate.additive_rate);
        serialize_finite(s, "scalar", influence._rate.scalar);
        end_object(s);
        serialize_with_default(s, "reveal_npc_count", influence.reveal_npc_count, u64{0});
    }

    void player_influence::try_consume_influence_points(const can_consume_influence_points_query& can_consume)
    {
        if (!VELK_CHECK(can_consume.is_ok()))
        {
            return;
        }
        current_influence_points = current_influence_points > can_consume.points_to_consume
                                       ? current_influence_points - can_consume.points_to_consume
                                       : 0u;
    }

    u32 make_checksum(const player_influence& influence)
    {
        return influence.current_influence_points + influence.max_influence_points +
               fletcher32_of(influence.influence_point_progress) + fletcher32_of(influence._rate.base_rate) +
               fletcher32_of(influence._rate.additive_rate) + fletcher32_of(influence._rate.scalar) +
               fletcher32_of(influence.reveal_npc_count);
    }
} // namespace velk
