#include "game/simulations/units/trade/trade_port_data.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/advance_progress.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, trade_construction_progress& progress)
    {
        serialize_finite(s, "progress_percentage", progress.progress_percentage);
    }

    void serialize(serializer& s, trade_port_trade_ship_escort_data& data)
    {
        serialize_entity_ptr_vector(s, "escort_ships", data.escort_ships);
        serialize(s, "escort_ship_construction_progress", data.escort_ship_construction_progress);
    }

    u32 make_checksum(const trade_port_trade_ship_escort_data& data)
    {
        return checksum_entity_ids(data.escort_ships) +
               fletcher32_of(data.escort_ship_construction_progress.progress_percentage);
    }

    trade_port_data::~trade_port_data()
    {
        VELK_ASSERT(_trade_ships.empty());
        for (const trade_port_trade_ship_escort_data& each : _escort_datas)
        {
            VELK_ASSERT(each.escort_ships.empty());
        }
    }

    bool trade_port_data::is_potential_destination() const
    {
        // The import and export points come with the player trade: until
        // then only a real structure receives trade ships.
        return this_unit->is_structure();
    }

    u64 trade_port_data::update_trade_ship_construction(simulation& simulation, f32 elapsed_seconds)
    {
        unit& port = *this_unit.get();
        const trade_port_definition& definition = *port.get_definition()->trade_port;
        const u64 count = _trade_ships.size();
        player* const owner = port.get_owner_player();
        if (count >= definition.max_trade_ship_count || owner == nullptr)
        {
            return count;
        }
        // Building starts only toward a destination.
        if (_progress.progress_percentage <= 0.f &&
            pick_trade_destination_port(simulation, *owner, port.get_current_gravity_well()) == nullptr)
        {
            return count;
        }
        advance_progress(_progress.progress_percentage, definition.trade_ship_construction_time, elapsed_seconds);
        if (_progress.progress_percentage < 1.f && !owner->options.is_enabled(player_option::instant_build))
        {
            return count;
        }
        _progress.progress_percentage = 0.f;
        spawn_trade_ship(simulation);
        return count + 1;
    }

    void trade_port_data::update_escort_construction(simulation&, f32, u64)
    {
        // The owner's escort entries come with the player trade.
    }

    void trade_port_data::spawn_trade_ship(simulation& simulation)
    {
        unit& port = *this_unit.get();
        const trade_port_definition& definition = *port.get_definition()->trade_port;
        const galaxy_transform& at = port.get_transform();
        create_unit_params params(create_unit_source::spawn_trade_ship, definition.trade_ship.get(),
                                  galaxy_transform::transform(at, definition.create_trade_ship_offset));
        params.owner_player = port.get_owner_player();
        params.current_gravity_well = port.get_current_gravity_well();
        params.trade_ship_params = trade_ship_params{&port, {}};
        params.special_operation_unit_kind_index =
            named_integral<u64>(definition.special_operation_unit_kind.uniforms_index().raw_value());
        simulation.get_units().stage_create_unit(params);
    }

    void trade_port_data::add_trade_ship(unit& trade_ship)
    {
        trade_ship_data* ship = trade_ship.get_trade_ship_data();
        if (!VELK_CHECK(ship != nullptr) ||
            !VELK_CHECK(!ship->is_escort() || ship->get_escort_type_index().value() < max_trade_ship_escort_type_count))
        {
            return;
        }
        std::vector<unit*>& list =
            ship->is_escort() ? _escort_datas[ship->get_escort_type_index().value()].escort_ships : _trade_ships;
        VELK_ASSERT(std::find(list.begin(), list.end(), &trade_ship) == list.end());
        list.push_back(&trade_ship);
        VELK_ASSERT(ship->_owner_trade_port == nullptr);
        ship->_owner_trade_port = this_unit.get();
    }

    bool trade_port_data::remove_trade_ship(unit& trade_ship)
    {
        trade_ship_data* ship = trade_ship.get_trade_ship_data();
        if (ship == nullptr || ship->_owner_trade_port == nullptr)
        {
            return false;
        }
        trade_port_data& port = *ship->_owner_trade_port->get_trade_port_data();
        std::vector<unit*>& list = ship->is_escort()
                                       ? port._escort_datas[ship->get_escort_type_index().value()].escort_ships
                                       : port._trade_ships;
        const auto found = std::find(list.begin(), list.end(), &trade_ship);
        VELK_ASSERT(found != list.end());
        if (found != list.end())
        {
            list.erase(found);
        }
        ship->_owner_trade_port = nullptr;
        return true;
    }

    void trade_port_data::release_trade_ships()
    {
        const auto let_go = [&](std::vector<unit*>& ships) {
            for (unit* each : ships)
            {
                trade_ship_data& ship = *each->get_trade_ship_data();
                VELK_ASSERT(ship._owner_trade_port == this_unit.get());
                ship._owner_trade_port = nullptr;
            }
            ships.clear();
        };
        let_go(_trade_ships);
        for (trade_port_trade_ship_escort_data& each : _escort_datas)
        {
            let_go(each.escort_ships);
        }
    }

    void serialize(serializer& s, trade_port_data& data)
    {
        serialize_entity_ptr_vector(s, "trade_ships", data._trade_ships);
        serialize(s, "trade_ship_construction_progress", data._progress);
        serialize(s, "escort_datas", data._escort_datas);
    }

    u32 make_checksum(const trade_port_data& data, checksum_trace* trace)
    {
        u32 checksum = checksum_entity_ids(data._trade_ships) + fletcher32_of(data._progress.progress_percentage);
        for (const trade_port_trade_ship_escort_data& each : data._escort_datas)
        {
            checksum += make_checksum(each);
        }
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.trade_port_data:{}", checksum));
        }
        return checksum;
    }

    unit* pick_trade_destination_port(simulation& simulation, const player& trader, const unit* gravity_well_to_avoid)
    {
        std::vector<const player*> partners;
        for (const player* each : simulation.get_players().get_playable_players())
        {
            if (each != &trader &&
                trader.alliances.has_alliance(player_alliance_type::synergy, each->get_player_index()))
            {
                partners.push_back(each);
            }
        }
        random_stream& stream = simulation.get_random_stream();
        const u64 drawn = stream.next_integer(0, partners.size());
        const player* const chosen = drawn < partners.size() ? partners[drawn] : &trader;
        std::vector<unit*> ports;
        for (unit* each : simulation.get_units()._trade_ports)
        {
            if (each->get_owner_player() == chosen && !each->is_released() &&
                each->get_trade_port_data()->is_potential_destination())
            {
                ports.push_back(each);
            }
        }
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

    bool trade_port_data::check_teardown() const
    {
        return VELK_CHECK(_trade_ships.empty());
    }
} // namespace velk
