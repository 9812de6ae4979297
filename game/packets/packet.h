#pragma once

#include "game/packets/packet_id.h"

namespace velk
{
    class serializer;
    class game_client;
    class game_server;
    class game_server_connection_base;

    // A message between a game client and the game server. Each type reads
    // and writes its fields through the serializer and handles its arrival
    // on the side it is meant for; the other side's handler is the base's,
    // which asserts.
    class packet
    {
      public:
        virtual ~packet();
        virtual packet_id get_id() const = 0;
        virtual void handle_on_client(game_client& client);
        virtual void handle_on_server(game_server& server, game_server_connection_base& connection);
        virtual void serialize(serializer& s) = 0;

      protected:
        packet() = default;
        packet(const packet&) = default;
        packet& operator=(const packet&) = default;
    };

    // A packet type with its id as a type constant.
    template <packet_id Id> class basic_packet : public packet
    {
      public:
        static constexpr packet_id id = Id;

        packet_id get_id() const final { return Id; }
    };
} // namespace velk
