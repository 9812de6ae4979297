#pragma once

#include "game/packets/packet.h"
#include "game/simulations/commands/command.h"

namespace velk
{
    // The packets clients send to the server. Their fields and server
    // handlers are added type by type; until then a type carries its id only.

    class join_game_request_packet final : public basic_packet<packet_id::join_game_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class start_game_request_packet final : public basic_packet<packet_id::start_game_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class update_loading_packet final : public basic_packet<packet_id::update_loading>
    {
      public:
        void serialize(serializer& s) override;
    };

    // A command a client sends for its player: "command_id", then the
    // command's fields. Reading makes the command and keeps the bytes its
    // fields took as its serialized size; an id outside 0 to 72 is a reader
    // error and makes none.
    class execute_command_packet final : public basic_packet<packet_id::execute_command>
    {
      public:
        void serialize(serializer& s) override;

        command_ptr command;
    };

    class ack_update_simulation_reliable_packet final : public basic_packet<packet_id::ack_update_simulation_reliable>
    {
      public:
        void serialize(serializer& s) override;
    };

    class ack_update_simulation_unreliable_packet final
        : public basic_packet<packet_id::ack_update_simulation_unreliable>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_player_slot_request_packet final : public basic_packet<packet_id::change_player_slot_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_other_player_slot_request_packet final
        : public basic_packet<packet_id::change_other_player_slot_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_team_count_request_packet final : public basic_packet<packet_id::change_team_count_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_is_paused_request_packet final : public basic_packet<packet_id::change_is_paused_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_time_scale_request_packet final : public basic_packet<packet_id::change_time_scale_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class remove_player_request_packet final : public basic_packet<packet_id::remove_player_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class move_player_request_packet final : public basic_packet<packet_id::move_player_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class swap_players_request_packet final : public basic_packet<packet_id::swap_players_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class add_periodic_checksum_packet final : public basic_packet<packet_id::add_periodic_checksum>
    {
      public:
        void serialize(serializer& s) override;
    };

    class send_chat_message_packet final : public basic_packet<packet_id::send_chat_message>
    {
      public:
        void serialize(serializer& s) override;
    };

    class send_ping_packet final : public basic_packet<packet_id::send_ping>
    {
      public:
        void serialize(serializer& s) override;
    };

    class toggle_lobby_option_packet final : public basic_packet<packet_id::toggle_lobby_option>
    {
      public:
        void serialize(serializer& s) override;
    };

    class change_lobby_float_option_packet final : public basic_packet<packet_id::change_lobby_float_option>
    {
      public:
        void serialize(serializer& s) override;
    };

    class setup_server_request_packet final : public basic_packet<packet_id::setup_server_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class send_lobby_chat_message_packet final : public basic_packet<packet_id::send_lobby_chat_message>
    {
      public:
        void serialize(serializer& s) override;
    };
} // namespace velk
