#include "game/packets/packet.h"

#include "engine/utility/assert.h"

namespace velk
{
    packet::~packet() = default;

    void packet::handle_on_client(game_client&)
    {
        VELK_ASSERT(false);
    }

    void packet::handle_on_server(game_server&, game_server_connection_base&)
    {
        VELK_ASSERT(false);
    }
} // namespace velk
