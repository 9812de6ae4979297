#include "game/simulations/players/bookmarks/player_bookmark_change.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_bookmark_change& change)
    {
        serialize_enum_by_value(s, "type", change.type);
        serialize_size(s, "page", change.page);
        serialize_with_default(s, "index", change.index, named_integral<u64>());
        serialize_with_default(s, "move_to_page", change.move_to_page, named_integral<u64>());
        serialize_with_default(s, "move_to_index", change.move_to_index, named_integral<u64>());
        serialize_with_default(s, "unit_id", change.unit_id, entity_id());
    }

    u32 make_checksum_player_bookmark_change(const player_bookmark_change& change)
    {
        return static_cast<u32>(change.type) + static_cast<u32>(change.page) +
               static_cast<u32>(change.index.raw_value()) + static_cast<u32>(change.move_to_page.raw_value()) +
               static_cast<u32>(change.move_to_index.raw_value()) + change.unit_id.raw_value();
    }
} // namespace velk
