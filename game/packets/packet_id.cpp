#include "game/packets/packet_id.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    namespace packet_id_detail
    {
        constexpr std::array<std::string_view, packet_id_count> packet_id_names = {
            "join_game_request",
            "start_game_request",
            "update_loading",
            "execute_command",
            "ack_update_simulation_reliable",
            "ack_update_simulation_unreliable",
            "change_player_slot_request",
            "change_other_player_slot_request",
            "change_team_count_request",
            "change_is_paused_request",
            "change_time_scale_request",
            "remove_player_request",
            "move_player_request",
            "swap_players_request",
            "add_periodic_checksum",
            "send_chat_message",
            "send_ping",
            "toggle_lobby_option",
            "change_lobby_float_option",
            "finished_loading_simulation_state",
            "generate_simulation_state_response",
            "setup_server_request",
            "send_lobby_chat_message",
            "join_game_response",
            "kicked",
            "lobby_changed",
            "start_loading_new_scenario",
            "start_loading_saved_game",
            "start_loading_simulation_state",
            "start_loading_wait_for_server",
            "start_simulation",
            "update_simulation_reliable",
            "update_simulation_unreliable",
            "update_simulation_unreliable_waiting_for_ack",
            "is_paused_changed",
            "time_scale_changed",
            "receive_chat_message",
            "receive_ping",
            "generate_simulation_state_request",
            "setup_server_response",
            "notify_player_human_state_changed",
            "update_server_stats",
            "receive_lobby_chat_message",
            "aggregate",
        };
    } // namespace packet_id_detail

    std::string_view to_string(packet_id id)
    {
        const u32 index = static_cast<u32>(id);
        if (index < packet_id_count)
        {
            return packet_id_detail::packet_id_names[index];
        }
        if (id == packet_id::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }

    packet_direction get_packet_direction(packet_id id)
    {
        if (id == packet_id::aggregate)
        {
            return packet_direction::both;
        }
        return id <= packet_id::send_lobby_chat_message ? packet_direction::client_to_server
                                                        : packet_direction::server_to_client;
    }

    bool is_compressed_packet_id(packet_id id)
    {
        return id == packet_id::finished_loading_simulation_state ||
               id == packet_id::generate_simulation_state_response || id == packet_id::start_loading_simulation_state;
    }
} // namespace velk
