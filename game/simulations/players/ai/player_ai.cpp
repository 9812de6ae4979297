#include "game/simulations/players/ai/player_ai.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    void serialize(serializer& s, player_ai& ai)
    {
        serialize(s, "is_enabled", ai._is_enabled);
        serialize(s, "difficulty", ai._difficulty);
        serialize(s, "behavior", ai._behavior);
    }

    u32 make_checksum(const player_ai& ai)
    {
        return checksum_bool(ai._is_enabled) + ai._difficulty + ai._behavior;
    }
} // namespace velk
