#include "game/simulations/players/player_communication_destination.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_communication_destination& destination)
    {
        serialize_enum_by_value(s, "type", destination.type);
        serialize_raw_id(s, "player_index", destination.player_index);
    }
} // namespace velk
