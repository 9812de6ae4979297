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
#include "game/simulations/players/economy/player_economy_definitions.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/advance_progress.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/modifiers/unit_modifiers.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/trade/trade_port_definition.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
        const unit& port = *this_unit.get();
        const bool is_real_structure = port.is_structure() && port.get_structure_data() != nullptr &&
                                       !port.get_structure_data()->is_pseudo_structure();
        return is_real_structure || _trade_capacity.import_points != 0 || _trade_capacity.get_export_points_sum() != 0;
    }

    trade_points trade_port_data::compute_trade_capacity() const
    {
        const unit_modifiers& modifiers = this_unit->get_modifiers();
        const auto points = [&modifiers](unit_modifier_type type) {
            return modifiers.get_modifier_values(type).apply_to_int(0);
        };
        trade_points capacity;
        capacity.import_points = points(unit_modifier_type::trade_import_points);
        capacity.export_points = {points(unit_modifier_type::trade_export_credits_points),
                                  points(unit_modifier_type::trade_export_metal_points),
                                  points(unit_modifier_type::trade_export_crystal_points)};
        // The finished items that grant capacity come with the unit items.
        return capacity;
    }

    void trade_port_data::update_trade_capacity(simulation& simulation)
    {
        const bool was_destination = is_potential_destination();
        const trade_points capacity = compute_trade_capacity();
        if (capacity == _trade_capacity)
        {
            return;
        }
        _trade_capacity = capacity;
        player* const owner = this_unit->get_owner_player();
        if (owner == nullptr)
        {
            return;
        }
        owner->trade.update_capacity(simulation);
        if (was_destination != is_potential_destination())
        {
            if (was_destination)
            {
                unlist_as_destination(owner);
            }
            else
            {
                list_as_destination();
            }
        }
    }

    void trade_port_data::list_as_destination()
    {
        unit& port = *this_unit.get();
        player* const owner = port.get_owner_player();
        if (owner != nullptr && is_potential_destination() && !owner->trade.has_potential_destination_trade_port(port))
        {
            owner->trade.add_potential_destination_trade_port(port);
        }
    }

    void trade_port_data::unlist_as_destination(player* owner)
    {
        unit& port = *this_unit.get();
        if (owner != nullptr && owner->trade.has_potential_destination_trade_port(port))
        {
            owner->trade.remove_potential_destination_trade_port(port);
        }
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
            owner->trade.pick_trade_destination_port(simulation, *owner, port.get_current_gravity_well()) == nullptr)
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

    void trade_port_data::update_escort_construction(simulation& simulation, f32 elapsed_seconds, u64 trade_ship_count)
    {
        unit& port = *this_unit.get();
        const player* const owner = port.get_owner_player();
        if (owner == nullptr || !owner->get_definition()->trade.has_value())
        {
            return;
        }
        const std::vector<player_trade_ship_escort_definition>& escorts =
            owner->get_definition()->trade->trade_ship_escorts;
        std::vector<unit*> factories;
        for (u64 type = 0; type < std::min<u64>(escorts.size(), max_trade_ship_escort_type_count); ++type)
        {
            const player_trade_ship_escort_definition& entry = escorts[type];
            trade_port_trade_ship_escort_data& data = _escort_datas[type];
            if (!owner->research.get_research_prerequisites_status(entry.research_prerequisites, false).is_ok())
            {
                continue;
            }
            // Counted after this step's new trade ship.
            if (static_cast<u64>(data.escort_ships.size()) >= trade_ship_count * entry.count_per_trade_ship)
            {
                continue;
            }
            const unit_definition* const escort = entry.unit.get();
            const unit* factory = nullptr;
            get_idle_unit_factories(factories, port.get_current_gravity_well(), owner);
            if (escort != nullptr && escort->build != nullptr)
            {
                for (const unit* each : factories)
                {
                    if (each->get_unit_factory()->supports_build_kind(escort->build->build_kind, false))
                    {
                        factory = each;
                    }
                }
            }
            factories.clear();
            if (factory == nullptr)
            {
                continue;
            }
            f32& progress = data.escort_ship_construction_progress.progress_percentage;
            advance_progress(progress, entry.construction_time, elapsed_seconds);
            if (std::fabs(progress - 1.f) > 0.0001f && !owner->options.is_enabled(player_option::instant_build))
            {
                continue;
            }
            progress = 0.f;
            spawn_escort(simulation, *factory, type);
        }
    }

    void trade_port_data::spawn_escort(simulation& simulation, const unit& factory, u64 escort_type_index)
    {
        unit& port = *this_unit.get();
        const player_trade_ship_escort_definition& entry =
            port.get_owner_player()->get_definition()->trade->trade_ship_escorts[escort_type_index];
        const unit_definition* const escort = entry.unit.get();
        // In front of the factory, each escort type a body length further.
        const f32 distance =
            static_cast<f32>(escort_type_index + 1) * escort->spatial.radius + factory.get_definition()->spatial.radius;
        create_unit_params params(create_unit_source::spawn_trade_escort, escort,
                                  galaxy_transform::transform(factory.get_transform(), float3(0.f, 0.f, distance)));
        params.transform.basis = factory.get_transform().basis;
        params.owner_player = port.get_owner_player();
        params.current_gravity_well = port.get_current_gravity_well();
        params.trade_ship_params = trade_ship_params{&port, named_integral<u32>(static_cast<u32>(escort_type_index))};
        params.special_operation_unit_kind_index =
            named_integral<u64>(entry.special_operation_unit_kind.uniforms_index().raw_value());
        simulation.get_units().stage_create_unit(params);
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

    void trade_port_data::forget_loaded_ships()
    {
        _trade_ships.clear();
        for (trade_port_trade_ship_escort_data& each : _escort_datas)
        {
            each.escort_ships.clear();
        }
    }

    void serialize(serializer& s, trade_port_data& data)
    {
        serialize(s, "trade_capacity", data._trade_capacity);
        serialize_entity_ptr_vector(s, "trade_ships", data._trade_ships);
        serialize(s, "trade_ship_construction_progress", data._progress);
        serialize(s, "escort_datas", data._escort_datas);
    }

    u32 make_checksum(const trade_port_data& data, checksum_trace* trace)
    {
        u32 checksum = make_checksum(data._trade_capacity) + checksum_entity_ids(data._trade_ships) +
                       fletcher32_of(data._progress.progress_percentage);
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

    bool trade_port_data::check_teardown() const
    {
        return VELK_CHECK(_trade_ships.empty());
    }
} // namespace velk
