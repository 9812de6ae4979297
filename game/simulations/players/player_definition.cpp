#include "game/simulations/players/player_definition.h"

namespace velk
{
    player_definition::player_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void player_definition::serialize(serializer&) {}

    void player_definition::make_checksum(u32&) const {}
} // namespace velk
