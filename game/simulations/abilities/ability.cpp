#include "game/simulations/abilities/ability.h"

#include "engine/serialization/serialize.h"

#include <algorithm>

namespace velk
{
    void ability::serialize(serializer& s)
    {
        serialize_with_default(s, "level", _level, no_level);
        serialize_bool_with_default(s, "is_auto_cast_enabled", _is_auto_cast_enabled, false);
    }

    void ability::make_checksum(u32& checksum, checksum_trace*) const
    {
        checksum += (has_level() ? static_cast<u32>(_level) + 1 : 0u) + (_is_auto_cast_enabled ? 1u : 0u);
    }

    u8 ability::get_max_level() const
    {
        const u64 level_count = get_definition()->get_level_count();
        // Levels are bytes with 255 meaning none.
        return level_count == 0 ? u8{0} : static_cast<u8>(std::min<u64>(level_count - 1, no_level - 1));
    }
} // namespace velk
