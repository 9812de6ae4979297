#include "game/simulations/players/unity/player_unity.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/unity/player_unity_definition.h"

#include <algorithm>

namespace velk
{
    void player_unity::update_mana_limits(const player_unity_definition& definition)
    {
        max_mana = std::max(0.f, definition.base_max_mana);
        mana_restore_rate = std::max(0.f, definition.base_mana_restore_rate);
    }

    void serialize(serializer& s, player_unity& unity)
    {
        serialize_finite(s, "current_mana", unity.current_mana);
        serialize_finite(s, "max_mana", unity.max_mana);
        serialize_finite(s, "mana_restore_rate", unity.mana_restore_rate);
    }

    u32 make_checksum(const player_unity& unity)
    {
        return fletcher32_of(unity.current_mana) + fletcher32_of(unity.max_mana) +
               fletcher32_of(unity.mana_restore_rate);
    }
} // namespace velk
