#include "game/simulations/players/modifiers/player_modifiers.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, player_timed_modifier& modifier)
    {
        serialize(s, "source", modifier.source);
        serialize(s, "type", modifier.type);
        serialize(s, "value", modifier.value);
        serialize_with_default(s, "expire_tick", modifier.expire_tick, simulation_tick());
    }

    void serialize(serializer& s, player_modifiers& modifiers)
    {
        serialize_vector(s, "timed_modifiers", modifiers._timed_modifiers);
        serialize(s, "update_count", modifiers._update_count);
    }

    u32 make_checksum(const player_modifiers& modifiers)
    {
        return make_list_checksum(modifiers._timed_modifiers,
                                  [](const player_timed_modifier& each) {
                                      return fletcher32_of(each.source) + fletcher32_of(each.type) + each.value +
                                             each.expire_tick.raw_value();
                                  }) +
               fletcher32_of(modifiers._update_count);
    }
} // namespace velk
