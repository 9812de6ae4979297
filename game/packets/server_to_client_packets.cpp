#include "game/packets/server_to_client_packets.h"

namespace velk
{
    void join_game_response_packet::serialize(serializer&) {}

    void kicked_packet::serialize(serializer&) {}

    void lobby_changed_packet::serialize(serializer&) {}

    void start_loading_new_scenario_packet::serialize(serializer&) {}

    void start_loading_saved_game_packet::serialize(serializer&) {}

    void start_loading_wait_for_server_packet::serialize(serializer&) {}

    void start_simulation_packet::serialize(serializer&) {}

    void update_simulation_reliable_packet::serialize(serializer&) {}

    void update_simulation_unreliable_packet::serialize(serializer&) {}

    void update_simulation_unreliable_waiting_for_ack_packet::serialize(serializer&) {}

    void is_paused_changed_packet::serialize(serializer&) {}

    void time_scale_changed_packet::serialize(serializer&) {}

    void receive_chat_message_packet::serialize(serializer&) {}

    void receive_ping_packet::serialize(serializer&) {}

    void generate_simulation_state_request_packet::serialize(serializer&) {}

    void setup_server_response_packet::serialize(serializer&) {}

    void notify_player_human_state_changed_packet::serialize(serializer&) {}

    void update_server_stats_packet::serialize(serializer&) {}

    void receive_lobby_chat_message_packet::serialize(serializer&) {}
} // namespace velk
