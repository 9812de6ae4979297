#include "game/packets/client_to_server_packets.h"

#include "engine/serialization/serializer.h"
#include "engine/utility/assert.h"

namespace velk
{
    void join_game_request_packet::serialize(serializer&) {}

    void start_game_request_packet::serialize(serializer&) {}

    void update_loading_packet::serialize(serializer&) {}

    void execute_command_packet::serialize(serializer& s)
    {
        if (s.is_writing())
        {
            if (!VELK_CHECK(command != nullptr))
            {
                return;
            }
            command_id id = command->get_command_id();
            serialize_command_id(s, "command_id", id);
            command->serialize(s);
            return;
        }
        command.reset();
        command_id id = command_id::debug_action;
        if (!serialize_command_id(s, "command_id", id))
        {
            return;
        }
        command = make_command(id);
        read_command_with_serialized_size(s, *command);
    }

    void ack_update_simulation_reliable_packet::serialize(serializer&) {}

    void ack_update_simulation_unreliable_packet::serialize(serializer&) {}

    void change_player_slot_request_packet::serialize(serializer&) {}

    void change_other_player_slot_request_packet::serialize(serializer&) {}

    void change_team_count_request_packet::serialize(serializer&) {}

    void change_is_paused_request_packet::serialize(serializer&) {}

    void change_time_scale_request_packet::serialize(serializer&) {}

    void remove_player_request_packet::serialize(serializer&) {}

    void move_player_request_packet::serialize(serializer&) {}

    void swap_players_request_packet::serialize(serializer&) {}

    void add_periodic_checksum_packet::serialize(serializer&) {}

    void send_chat_message_packet::serialize(serializer&) {}

    void send_ping_packet::serialize(serializer&) {}

    void toggle_lobby_option_packet::serialize(serializer&) {}

    void change_lobby_float_option_packet::serialize(serializer&) {}

    void setup_server_request_packet::serialize(serializer&) {}

    void send_lobby_chat_message_packet::serialize(serializer&) {}
} // namespace velk
