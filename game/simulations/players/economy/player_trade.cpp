#include "game/simulations/players/economy/player_trade.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // An NPC trades only with a player who has seen its home.
        bool player_trade_is_npc_home_detected(const player& trader, const player& npc)
        {
            const unit* const home = npc.home_planet.get_home_planet();
            const unit* const well = home != nullptr ? home->get_current_gravity_well() : nullptr;
            if (well == nullptr || well->get_gravity_well_data() == nullptr || !trader.get_player_index().has_value())
            {
                return false;
            }
            const gravity_well_player_data* const record =
                well->get_gravity_well_data()->get_player_data(trader.get_player_index());
            return record != nullptr && record->last_detected_tick.has_value();
        }

        template <typename T>
        void player_trade_serialize_list(serializer& s, std::string_view key, std::vector<T*>& list)
        {
            detail::serialize_with_default_using(s, key, list, std::vector<T*>{},
                                                 [](serializer& s, std::string_view key, std::vector<T*>& value) {
                                                     serialize_entity_ptr_vector(s, key, value);
                                                 });
        }
    } // namespace

    void player_trade::refresh_trade_partner(simulation&, const player& trader, player& other)
    {
        const bool is_partner =
            &other != &trader && other.get_player_index().has_value() &&
            trader.alliances.has_alliance(player_alliance_type::synergy, other.get_player_index()) &&
            (!other.is_npc() || player_trade_is_npc_home_detected(trader, other));
        const auto found = std::find(_trade_partner_players.begin(), _trade_partner_players.end(), &other);
        const bool was_partner = found != _trade_partner_players.end();
        if (is_partner == was_partner)
        {
            return;
        }
        if (is_partner)
        {
            _trade_partner_players.push_back(&other);
        }
        else
        {
            _trade_partner_players.erase(found);
        }
    }

    void player_trade::add_potential_destination_trade_port(unit& port)
    {
        VELK_ASSERT(!has_potential_destination_trade_port(port));
        if (!has_potential_destination_trade_port(port))
        {
            _this_player_potential_destination_trade_ports.push_back(&port);
        }
    }

    void player_trade::remove_potential_destination_trade_port(unit& port)
    {
        std::vector<unit*>& ports = _this_player_potential_destination_trade_ports;
        const auto found = std::find(ports.begin(), ports.end(), &port);
        VELK_ASSERT(found != ports.end());
        if (found != ports.end())
        {
            ports.erase(found);
        }
    }

    bool player_trade::has_potential_destination_trade_port(const unit& port) const
    {
        const std::vector<unit*>& ports = _this_player_potential_destination_trade_ports;
        return std::find(ports.begin(), ports.end(), &port) != ports.end();
    }

    unit* player_trade::pick_trade_destination_port(simulation& simulation, const player& trader,
                                                    const unit* gravity_well_to_avoid) const
    {
        random_stream& stream = simulation.get_random_stream();
        const u64 drawn = stream.next_integer(0, _trade_partner_players.size());
        const player& chosen = drawn < _trade_partner_players.size() ? *_trade_partner_players[drawn] : trader;
        const std::vector<unit*>& ports = chosen.trade._this_player_potential_destination_trade_ports;
        if (ports.empty())
        {
            return nullptr;
        }
        unit* const port = ports[stream.next_index(ports.size())];
        if (port->get_operational_status(false) != 1 || port->get_current_gravity_well() == gravity_well_to_avoid)
        {
            return nullptr;
        }
        return port;
    }

    void serialize(serializer& s, player_trade& trade)
    {
        player_trade_serialize_list(s, "trade_partner_players", trade._trade_partner_players);
        player_trade_serialize_list(s, "this_player_potential_destination_trade_ports",
                                    trade._this_player_potential_destination_trade_ports);
    }

    u32 make_checksum(const player_trade& trade)
    {
        return checksum_entity_ids(trade._trade_partner_players) +
               checksum_entity_ids(trade._this_player_potential_destination_trade_ports);
    }
} // namespace velk
