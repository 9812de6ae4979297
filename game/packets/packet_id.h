#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The type of a packet; travels on the wire as an unsigned 16-bit number.
    enum class packet_id : u32
    {
        join_game_request = 0,
        start_game_request = 1,
        update_loading = 2,
        execute_command = 3,
        ack_update_simulation_reliable = 4,
        ack_update_simulation_unreliable = 5,
        change_player_slot_request = 6,
        change_other_player_slot_request = 7,
        change_team_count_request = 8,
        change_is_paused_request = 9,
        change_time_scale_request = 10,
        remove_player_request = 11,
        move_player_request = 12,
        swap_players_request = 13,
        add_periodic_checksum = 14,
        send_chat_message = 15,
        send_ping = 16,
        toggle_lobby_option = 17,
        change_lobby_float_option = 18,
        finished_loading_simulation_state = 19,
        generate_simulation_state_response = 20,
        setup_server_request = 21,
        send_lobby_chat_message = 22,
        join_game_response = 23,
        kicked = 24,
        lobby_changed = 25,
        start_loading_new_scenario = 26,
        start_loading_saved_game = 27,
        start_loading_simulation_state = 28,
        start_loading_wait_for_server = 29,
        start_simulation = 30,
        update_simulation_reliable = 31,
        update_simulation_unreliable = 32,
        update_simulation_unreliable_waiting_for_ack = 33,
        is_paused_changed = 34,
        time_scale_changed = 35,
        receive_chat_message = 36,
        receive_ping = 37,
        generate_simulation_state_request = 38,
        setup_server_response = 39,
        notify_player_human_state_changed = 40,
        update_server_stats = 41,
        receive_lobby_chat_message = 42,
        aggregate = 43,
        count = 44,
    };

    inline constexpr u32 packet_id_count = static_cast<u32>(packet_id::count);

    // Which way a packet type travels.
    enum class packet_direction : u32
    {
        client_to_server,
        server_to_client,
        both,
    };

    // The id's name; the count value asserts and gives "???", any other
    // value the empty text.
    std::string_view to_string(packet_id id);

    // Ids 0 to 22 go to the server, 23 to 42 to clients, 43 both ways.
    // Only for ids below the count.
    packet_direction get_packet_direction(packet_id id);

    // Whether the packet travels compressed (ids 19, 20 and 28).
    bool is_compressed_packet_id(packet_id id);
} // namespace velk
