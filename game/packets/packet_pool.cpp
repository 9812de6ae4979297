#include "game/packets/packet_pool.h"

#include "engine/utility/assert.h"
#include "game/packets/aggregate_packet.h"
#include "game/packets/client_to_server_packets.h"
#include "game/packets/server_to_client_packets.h"
#include "game/packets/simulation_state_packets.h"

#include <algorithm>
#include <new>

namespace velk
{
    namespace packet_pool_detail
    {
        template <typename Packet> class typed_packet_factory final : public packet_factory
        {
          public:
            u64 get_packet_size() const override { return sizeof(Packet); }

            packet* create(packet_pool& pool) const override
            {
                // The memory pool aligns its slots to pointers.
                static_assert(alignof(Packet) <= alignof(void*));
                void* memory = pool.get_memory_pool().allocate(sizeof(Packet));
                return new (memory) Packet();
            }
        };
    } // namespace packet_pool_detail

    void packet_releaser::operator()(packet* released) const
    {
        if (released == nullptr || pool == nullptr)
        {
            return;
        }
        released->~packet();
        pool->get_memory_pool().release(released);
    }

    template <typename Packet> void packet_pool::add_factory()
    {
        std::unique_ptr<packet_factory>& slot = _factories[static_cast<u32>(Packet::id)];
        VELK_ASSERT(slot == nullptr);
        slot = std::make_unique<packet_pool_detail::typed_packet_factory<Packet>>();
    }

    packet_pool::packet_pool(u64 max_object_count) : _memory_pool(std::make_unique<memory_pool>("packet_pool", true))
    {
        add_factory<join_game_request_packet>();
        add_factory<start_game_request_packet>();
        add_factory<update_loading_packet>();
        add_factory<execute_command_packet>();
        add_factory<ack_update_simulation_reliable_packet>();
        add_factory<ack_update_simulation_unreliable_packet>();
        add_factory<change_player_slot_request_packet>();
        add_factory<change_other_player_slot_request_packet>();
        add_factory<change_team_count_request_packet>();
        add_factory<change_is_paused_request_packet>();
        add_factory<change_time_scale_request_packet>();
        add_factory<remove_player_request_packet>();
        add_factory<move_player_request_packet>();
        add_factory<swap_players_request_packet>();
        add_factory<add_periodic_checksum_packet>();
        add_factory<send_chat_message_packet>();
        add_factory<send_ping_packet>();
        add_factory<toggle_lobby_option_packet>();
        add_factory<change_lobby_float_option_packet>();
        add_factory<finished_loading_simulation_state_packet>();
        add_factory<generate_simulation_state_response_packet>();
        add_factory<setup_server_request_packet>();
        add_factory<send_lobby_chat_message_packet>();
        add_factory<join_game_response_packet>();
        add_factory<kicked_packet>();
        add_factory<lobby_changed_packet>();
        add_factory<start_loading_new_scenario_packet>();
        add_factory<start_loading_saved_game_packet>();
        add_factory<start_loading_simulation_state_packet>();
        add_factory<start_loading_wait_for_server_packet>();
        add_factory<start_simulation_packet>();
        add_factory<update_simulation_reliable_packet>();
        add_factory<update_simulation_unreliable_packet>();
        add_factory<update_simulation_unreliable_waiting_for_ack_packet>();
        add_factory<is_paused_changed_packet>();
        add_factory<time_scale_changed_packet>();
        add_factory<receive_chat_message_packet>();
        add_factory<receive_ping_packet>();
        add_factory<generate_simulation_state_request_packet>();
        add_factory<setup_server_response_packet>();
        add_factory<notify_player_human_state_changed_packet>();
        add_factory<update_server_stats_packet>();
        add_factory<receive_lobby_chat_message_packet>();
        add_factory<aggregate_packet>();

        for (const std::unique_ptr<packet_factory>& factory : _factories)
        {
            if (VELK_CHECK(factory != nullptr))
            {
                _max_packet_size = std::max(_max_packet_size, factory->get_packet_size());
            }
        }
        _memory_pool->initialize(_max_packet_size, max_object_count);
    }

    packet_pool::~packet_pool()
    {
        // The memory goes first, so that packets still held are reported.
        _memory_pool.reset();
        for (auto it = _factories.rbegin(); it != _factories.rend(); ++it)
        {
            it->reset();
        }
    }

    packet_ptr packet_pool::create_packet(packet_id id)
    {
        const u32 index = static_cast<u32>(id);
        if (!VELK_CHECK(index < packet_id_count) || _factories[index] == nullptr)
        {
            return packet_ptr(nullptr, packet_releaser{this});
        }
        return packet_ptr(_factories[index]->create(*this), packet_releaser{this});
    }
} // namespace velk
