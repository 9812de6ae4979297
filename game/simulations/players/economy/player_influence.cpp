#include "game/simulations/players/economy/player_influence.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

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
    }

    u32 make_checksum(const player_influence& influence)
    {
        return influence.current_influence_points + influence.max_influence_points +
               fletcher32_of(influence.influence_point_progress) + fletcher32_of(influence._rate.base_rate) +
               fletcher32_of(influence._rate.additive_rate) + fletcher32_of(influence._rate.scalar);
    }
} // namespace velk
