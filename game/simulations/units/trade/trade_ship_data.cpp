#include "game/simulations/units/trade/trade_ship_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    std::optional<asset_values> trade_ship_data::get_death_assets() const
    {
        const player* owner = this_unit->get_owner_player();
        if (owner == nullptr || !owner->get_definition()->trade.has_value())
        {
            return std::nullopt;
        }
        return owner->get_definition()->trade->trade_ship_death_assets;
    }

    bool trade_ship_data::gives_death_assets_to(const player* killer) const
    {
        const player* owner = this_unit->get_owner_player();
        if (is_escort() || killer == nullptr || owner == nullptr || killer == owner ||
            killer->alliances.has_alliance(player_alliance_type::cease_fire, owner->get_player_index()))
        {
            return false;
        }
        return get_death_assets().has_value();
    }

    void trade_ship_data::on_damaged()
    {
        unit& ship = *this_unit.get();
        unit* const gravity_well = ship.get_current_gravity_well();
        const player* const owner = ship.get_owner_player();
        if (gravity_well == nullptr || owner == nullptr || ship.get_health().is_dead())
        {
            return;
        }
        gravity_well_player_data* const record =
            gravity_well->get_gravity_well_data()->get_player_data(owner->get_player_index());
        if (!VELK_CHECK(record != nullptr))
        {
            return;
        }
        const std::vector<unit*>& alive = record->get_alive_owned_trade_ships();
        VELK_ASSERT(std::find(alive.begin(), alive.end(), &ship) != alive.end());
        record->have_any_alive_owned_trade_ships_been_damaged = true;
    }

    namespace
    {
        unit_order make_trade_ship_move_order(const unit& target, unit_order_source_type source)
        {
            unit_order order;
            order.type = unit_order_type::move;
            order.source_type = source;
            order.destination = destination_snapshot{target.get_id(), std::nullopt};
            return order;
        }
    } // namespace

    void trade_ship_data::start_trip(simulation& simulation)
    {
        unit& ship = *this_unit.get();
        const player* owner = ship.get_owner_player();
        if (owner == nullptr)
        {
            return;
        }
        unit* const destination =
            owner->trade.pick_trade_destination_port(simulation, *owner, ship.get_current_gravity_well());
        if (destination == nullptr)
        {
            return;
        }
        ship.get_orders().add_order(make_trade_ship_move_order(*destination, unit_order_source_type::trade_ship),
                                    add_unit_order_location::back);
        status = trade_ship_status::travelling_to_destination;
    }

    void trade_ship_data::update(simulation& simulation)
    {
        unit& ship = *this_unit.get();
        if (_owner_trade_port == nullptr)
        {
            ship.get_health().try_make_dead(simulation, {});
            return;
        }
        unit_orders& orders = ship.get_orders();
        if (is_escort())
        {
            if (!orders.get_orders().empty())
            {
                return;
            }
            // The nearest trade ship of the port in the plane; the earlier
            // one on a tie.
            unit* nearest = nullptr;
            f64 nearest_distance = 0.0;
            for (unit* each : _owner_trade_port->get_trade_port_data()->get_trade_ships())
            {
                const double3 offset = each->get_position() - ship.get_position();
                const f64 distance = offset.x * offset.x + offset.z * offset.z;
                if (nearest == nullptr || distance < nearest_distance)
                {
                    nearest = each;
                    nearest_distance = distance;
                }
            }
            if (nearest != nullptr)
            {
                orders.clear_orders(simulation, false);
                orders.add_order(make_trade_ship_move_order(*nearest, unit_order_source_type::trade_escort),
                                 add_unit_order_location::back);
            }
            return;
        }
        switch (status)
        {
        case trade_ship_status::idle:
            start_trip(simulation);
            break;
        case trade_ship_status::travelling_to_destination: {
            if (!orders.get_orders().empty())
            {
                // A destination whose owner stopped being a synergy ally
                // ends the trip.
                const player* owner = ship.get_owner_player();
                const unit* target = simulation.get_units().find_unit(orders.get_orders().back().destination.unit_id);
                const player* target_owner = target != nullptr ? target->get_owner_player() : nullptr;
                if (owner != nullptr && target_owner != nullptr && target_owner != owner &&
                    !owner->alliances.has_alliance(player_alliance_type::synergy, target_owner->get_player_index()))
                {
                    orders.clear_orders(simulation, false);
                }
            }
            if (orders.get_orders().empty())
            {
                status = trade_ship_status::idle;
                orders.add_order(make_trade_ship_move_order(*_owner_trade_port, unit_order_source_type::trade_ship),
                                 add_unit_order_location::back);
                status = trade_ship_status::returning_to_owner_port;
            }
            break;
        }
        case trade_ship_status::returning_to_owner_port:
            if (orders.get_orders().empty())
            {
                status = trade_ship_status::idle;
                start_trip(simulation);
            }
            break;
        default:
            VELK_ASSERT(false);
            break;
        }
    }

    void serialize(serializer& s, trade_ship_data& data)
    {
        // Left out without a port, as a ship made before its port's commit
        // and a port that is gone have none.
        entity_id port_id =
            data._owner_trade_port != nullptr && s.is_writing() ? data._owner_trade_port->get_id() : entity_id();
        serialize_with_default(s, "owner_trade_port", port_id, entity_id());
        if (s.is_reading())
        {
            data._owner_trade_port = nullptr;
            if (entity_ptr_serialization_fixup_table* const table =
                    simulation_serializer_params::get_entity_ptr_fixup_table(s, port_id))
            {
                table->add_unit_fixup(port_id, &data._owner_trade_port);
            }
        }
        serialize_with_default(s, "escort_type_index", data._escort_type_index, named_integral<u32>());
        u32 status = static_cast<u32>(data.status);
        serialize_with_default(s, "status", status, 0u);
        if (!s.is_reading())
        {
            return;
        }
        reader& r = s.get_reader();
        // The index picks one of the port's escort records: a larger one
        // from a save or another peer would index past them.
        if (data._escort_type_index.has_value() && data._escort_type_index.value() >= max_trade_ship_escort_type_count)
        {
            r.add_error(fmt::format("escort_type_index {} is not below {}", data._escort_type_index.value(),
                                    max_trade_ship_escort_type_count));
            data._escort_type_index = {};
        }
        if (status < static_cast<u32>(trade_ship_status::count))
        {
            data.status = static_cast<trade_ship_status>(status);
        }
        else
        {
            r.add_enum_out_of_range_error("status", static_cast<i64>(status));
        }
    }

    u32 make_checksum(const trade_ship_data& data)
    {
        const u32 status = static_cast<u32>(data.status);
        if (!data._escort_type_index.has_value())
        {
            return status;
        }
        return fletcher32_of(static_cast<u64>(data._escort_type_index.value())) + 1 + status;
    }
} // namespace velk
