#pragma once

#include "game/packets/packet.h"

namespace velk
{
    // The packets the server sends to clients. Their fields and client
    // handlers are added type by type; until then a type carries its id only.

    class join_game_response_packet final : public basic_packet<packet_id::join_game_response>
    {
      public:
        void serialize(serializer& s) override;
    };

    class kicked_packet final : public basic_packet<packet_id::kicked>
    {
      public:
        void serialize(serializer& s) override;
    };

    class lobby_changed_packet final : public basic_packet<packet_id::lobby_changed>
    {
      public:
        void serialize(serializer& s) override;
    };

    class start_loading_new_scenario_packet final : public basic_packet<packet_id::start_loading_new_scenario>
    {
      public:
        void serialize(serializer& s) override;
    };

    class start_loading_saved_game_packet final : public basic_packet<packet_id::start_loading_saved_game>
    {
      public:
        void serialize(serializer& s) override;
    };

    class start_loading_wait_for_server_packet final : public basic_packet<packet_id::start_loading_wait_for_server>
    {
      public:
        void serialize(serializer& s) override;
    };

    class start_simulation_packet final : public basic_packet<packet_id::start_simulation>
    {
      public:
        void serialize(serializer& s) override;
    };

    class update_simulation_reliable_packet final : public basic_packet<packet_id::update_simulation_reliable>
    {
      public:
        void serialize(serializer& s) override;
    };

    class update_simulation_unreliable_packet final : public basic_packet<packet_id::update_simulation_unreliable>
    {
      public:
        void serialize(serializer& s) override;
    };

    class update_simulation_unreliable_waiting_for_ack_packet final
        : public basic_packet<packet_id::update_simulation_unreliable_waiting_for_ack>
    {
      public:
        void serialize(serializer& s) override;
    };

    class is_paused_changed_packet final : public basic_packet<packet_id::is_paused_changed>
    {
      public:
        void serialize(serializer& s) override;
    };

    class time_scale_changed_packet final : public basic_packet<packet_id::time_scale_changed>
    {
      public:
        void serialize(serializer& s) override;
    };

    class receive_chat_message_packet final : public basic_packet<packet_id::receive_chat_message>
    {
      public:
        void serialize(serializer& s) override;
    };

    class receive_ping_packet final : public basic_packet<packet_id::receive_ping>
    {
      public:
        void serialize(serializer& s) override;
    };

    class generate_simulation_state_request_packet final
        : public basic_packet<packet_id::generate_simulation_state_request>
    {
      public:
        void serialize(serializer& s) override;
    };

    class setup_server_response_packet final : public basic_packet<packet_id::setup_server_response>
    {
      public:
        void serialize(serializer& s) override;
    };

    class notify_player_human_state_changed_packet final
        : public basic_packet<packet_id::notify_player_human_state_changed>
    {
      public:
        void serialize(serializer& s) override;
    };

    class update_server_stats_packet final : public basic_packet<packet_id::update_server_stats>
    {
      public:
        void serialize(serializer& s) override;
    };

    class receive_lobby_chat_message_packet final : public basic_packet<packet_id::receive_lobby_chat_message>
    {
      public:
        void serialize(serializer& s) override;
    };
} // namespace velk
