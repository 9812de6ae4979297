#include "engine/collections/collection_functions.h"
#include "engine/debugging/profile_zone.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/entity_registry_serialization.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    namespace simulation_units_persistence_detail
    {
        bool is_gravity_well_or_null(const unit* linked)
        {
            return linked == nullptr || linked->is_gravity_well();
        }

        // The first problem with one unit's links, or empty.
        std::string find_unit_link_problem(const unit& each)
        {
            const auto problem = [&each](std::string_view key, const unit* linked, std::string_view kind) {
                return fmt::format("{} of unit {} names unit {}, which is not {}", key, each.get_id(), linked->get_id(),
                                   kind);
            };
            if (!is_gravity_well_or_null(each.get_current_gravity_well()))
            {
                return problem("current_gravity_well", each.get_current_gravity_well(), "a gravity well");
            }
            if (!is_gravity_well_or_null(each.get_destination_gravity_well()))
            {
                return problem("destination_gravity_well", each.get_destination_gravity_well(), "a gravity well");
            }
            if (each.get_current_phase_lane() != nullptr && !each.get_current_phase_lane()->is_phase_lane())
            {
                return problem("current_phase_lane", each.get_current_phase_lane(), "a phase lane");
            }
            if (each.get_owner_planet() != nullptr && !each.get_owner_planet()->is_planet())
            {
                return problem("owner_planet", each.get_owner_planet(), "a planet");
            }
            if (const unit* fleet = each.get_owner_fleet())
            {
                if (!fleet->is_fleet() || !contains(fleet->get_fleet_data()->get_units(), &each))
                {
                    return problem("owner_fleet", fleet, "a fleet holding it");
                }
            }
            if (const gravity_well_data* well = each.get_gravity_well_data())
            {
                std::string error;
                if (!well->check_loaded(each, &error))
                {
                    return error;
                }
            }
            if (const phase_lane_data* lane = each.get_phase_lane_data())
            {
                std::string error;
                if (!lane->check_loaded(each, &error))
                {
                    return error;
                }
            }
            if (const fleet_data* fleet = each.get_fleet_data())
            {
                if (fleet->get_leader() != nullptr && !contains(fleet->get_units(), fleet->get_leader()))
                {
                    return problem("leader", fleet->get_leader(), "one of the fleet's units");
                }
            }
            if (const structure_data* structure = each.get_structure_data())
            {
                if (structure->get_owner_planet() != nullptr && !structure->get_owner_planet()->is_planet())
                {
                    return problem("structure_data.owner_planet", structure->get_owner_planet(), "a planet");
                }
            }
            if (const strikecraft_data* strikecraft = each.get_strikecraft_data())
            {
                if (strikecraft->get_owner_carrier() != nullptr && !strikecraft->get_owner_carrier()->is_carrier())
                {
                    return problem("owner_carrier", strikecraft->get_owner_carrier(), "a carrier");
                }
            }
            // A port and its ships name each other, each escort in the
            // record of its type.
            const auto holds_trade_ship = [](const unit& port, const unit& ship) {
                const trade_ship_data& data = *ship.get_trade_ship_data();
                const trade_port_data& lists = *port.get_trade_port_data();
                return contains(data.is_escort()
                                    ? lists.get_escort_datas()[data.get_escort_type_index().value()].escort_ships
                                    : lists.get_trade_ships(),
                                &ship);
            };
            if (const trade_ship_data* ship = each.get_trade_ship_data())
            {
                const unit* port = ship->get_owner_trade_port();
                if (port != nullptr && (port->get_trade_port_data() == nullptr || !holds_trade_ship(*port, each)))
                {
                    return problem("owner_trade_port", port, "a trade port holding it");
                }
            }
            if (const trade_port_data* port = each.get_trade_port_data())
            {
                std::vector<const unit*> ships(port->get_trade_ships().begin(), port->get_trade_ships().end());
                for (const trade_port_trade_ship_escort_data& escorts : port->get_escort_datas())
                {
                    ships.insert(ships.end(), escorts.escort_ships.begin(), escorts.escort_ships.end());
                }
                for (const unit* ship : ships)
                {
                    if (ship->get_trade_ship_data() == nullptr ||
                        ship->get_trade_ship_data()->get_owner_trade_port() != &each || !holds_trade_ship(each, *ship))
                    {
                        return problem("trade_ships", ship, "a trade ship of the port");
                    }
                }
            }
            return {};
        }

        // Dead units first by their queue, then by the debris queue, each
        // unit's id weighted by its place (an id of 0 counting as 1).
        u32 checksum_dead_unit_queues(const std::vector<unit*>& spawn_debris, const std::vector<unit*>& release)
        {
            return checksum_entity_ids(spawn_debris) + checksum_entity_ids(release);
        }
    } // namespace simulation_units_persistence_detail

    void serialize_simulation_units(serializer& s, simulation_units& units)
    {
        VELK_ASSERT(units._staged_create_units.empty());
        VELK_ASSERT(units._staged_release_units.empty());
        begin_object(s, "registry");
        serialize_entity_registry(s, units._registry);
        end_object(s);
        serialize_entity_ptr_vector(s, "spawned_units_in_hyperspace", units._spawned_units_in_hyperspace);
        serialize_entity_ptr_vector(s, "dead_units_to_spawn_debris", units._dead_units_to_spawn_debris);
        begin_object(s, "unit_link_change_manager");
        units._unit_link_change_manager.serialize(s, units._registry.get_entities());
        end_object(s);
        begin_object(s, "unit_orders");
        end_object(s);
        begin_object(s, "formations");
        serialize_formation_registry(s, units._formations);
        end_object(s);
        serialize(s, "unit_item_consumable_stack_count_zero_unhandled",
                  units._unit_item_consumable_stack_count_zero_unhandled);
    }

    std::string simulation_units::validate_loaded_units()
    {
        unit_physics_data_manager& physics = _simulation.get_unit_physics_data_manager();
        for (unit* each : _registry.get_entities())
        {
            if (!each->try_resolve_physics_data(physics))
            {
                return fmt::format("physics_data_handle of unit {} names no live physics data of the unit. index={}",
                                   each->get_id(), each->get_physics_data_handle().get_index());
            }
        }
        const u64 planet_player_data_count = _simulation.get_players().get_player_count() + 10;
        for (const unit* each : _registry.get_entities())
        {
            if (const planet_data* planet = each->get_planet_data();
                planet != nullptr && planet->get_player_data_array().size() != planet_player_data_count)
            {
                return fmt::format("planet_data.player_data_array of unit {} holds {} records for {} player slots",
                                   each->get_id(), planet->get_player_data_array().size(), planet_player_data_count);
            }
        }
        for (const unit* each : _registry.get_entities())
        {
            std::string problem = simulation_units_persistence_detail::find_unit_link_problem(*each);
            if (!problem.empty())
            {
                return problem;
            }
        }
        if (std::string problem = _unit_link_change_manager.validate_loaded(); !problem.empty())
        {
            return problem;
        }
        std::vector<unit*> seen;
        for (unit* each : _spawned_units_in_hyperspace)
        {
            if (each->get_current_gravity_well() != nullptr || each->get_current_phase_lane() != nullptr ||
                contains(seen, each))
            {
                return fmt::format("spawned_units_in_hyperspace names unit {}, which is in a gravity well, a phase "
                                   "lane or twice in the list",
                                   each->get_id());
            }
            seen.push_back(each);
        }
        return {};
    }

    namespace
    {
        void restore_loaded_fleet_records(const std::vector<unit*>& fleets, const std::vector<unit*>& unit_factories)
        {
            // A fleet's counts and units on order follow from its members and
            // from the factories' queues, which are saved: they are made again
            // rather than read, so a saved state cannot contradict them.
            for (unit* fleet : fleets)
            {
                fleet->get_fleet_data()->rebuild_member_counts();
                fleet->get_fleet_data()->restore_factory_references();
            }
            for (unit* factory_unit : unit_factories)
            {
                unit_factory& factory = *factory_unit->get_unit_factory();
                for (unit_factory_deliverable& each : factory.get_deliverables())
                {
                    if (each._owner_fleet != nullptr && each._owner_fleet->get_fleet_data() != nullptr &&
                        each._unit_definition != nullptr)
                    {
                        each._owner_fleet->get_fleet_data()->restore_deliverable_reference(
                            *factory_unit, each.id.raw_value(), *each._unit_definition);
                    }
                }
            }
        }
    } // namespace

    void simulation_units::on_loaded()
    {
        VELK_ASSERT(_gravity_wells.empty());
        VELK_ASSERT(_all_phase_lanes.empty());
        VELK_ASSERT(_planets.empty());
        VELK_ASSERT(_debris_units_to_release.empty());
        VELK_ASSERT(_dead_units_to_release.empty());
        const u64 player_data_count = _simulation.get_players().get_player_count() + 10;
        for (unit* each : _registry.get_entities())
        {
            if (planet_data* planet = each->get_planet_data())
            {
                planet->reset_player_data(player_data_count);
            }
            each->setup_this_unit();
            each->set_simulation(_simulation);
            // Pips are not saved: their groups are sized again for the players.
            if (gravity_well_data* well = each->get_gravity_well_data())
            {
                well->pip_groups.setup(_simulation.get_players());
            }
            if (phase_lane_data* lane = each->get_phase_lane_data())
            {
                lane->pip_groups.setup(_simulation.get_players());
            }
            if (fleet_data* fleet = each->get_fleet_data())
            {
                fleet->setup_pip_groups(_simulation.get_players());
            }
            add_unit_to_lists(*each);
            if (each->get_health().is_dead())
            {
                const profile_zone zone("insert_unit_into_dead_units");
                insert_unit_into_dead_units(_dead_units_to_release, *each);
            }
        }
        restore_loaded_fleet_records(_fleets, _unit_factories);
        _formations.on_loaded();
        _unit_link_change_manager.on_loaded();
    }

    void simulation_units::discard_loaded()
    {
        for (unit* each : _registry.get_entities())
        {
            each->forget_loaded_links(_simulation);
        }
        _spawned_units_in_hyperspace.clear();
        _dead_units_to_spawn_debris.clear();
        _registry.discard_all();
        _unit_link_change_manager.discard_loaded();
        _formations.discard_loaded();
        _unit_item_consumable_stack_count_zero_unhandled = false;
    }

    u32 simulation_units::make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const
    {
        VELK_ASSERT(_staged_create_units.empty());
        VELK_ASSERT(_staged_release_units.empty());
        u32 checksum = 0;
        _registry.make_checksum(checksum, quality, trace);
        if (quality == simulation_checksum_quality::full)
        {
            const u32 dead_units = simulation_units_persistence_detail::checksum_dead_unit_queues(
                _dead_units_to_spawn_debris, _dead_units_to_release);
            if (trace != nullptr)
            {
                trace->write_line(fmt::format("dead_units:{}", dead_units));
            }
            checksum += dead_units;

            u32 sizes = 0;
            for (const std::vector<unit*>* list : {&_gravity_wells,
                                                   &_all_phase_lanes,
                                                   &_fleets,
                                                   &_rally_points,
                                                   &_planets,
                                                   &_planets_with_changing_structure_plate_spin,
                                                   &_asteroids,
                                                   &_unit_factories,
                                                   &_exotic_factories,
                                                   &_torpedos,
                                                   &_carriers,
                                                   &_strikecrafts,
                                                   &_trade_ports,
                                                   &_trade_ships,
                                                   &_units_without_physics_and_not_attached,
                                                   &_unbuilt_self_building_units,
                                                   &_buff_agents,
                                                   &_loot_units,
                                                   &_special_operation_units,
                                                   &_always_detected_units,
                                                   &_spawned_units_in_hyperspace})
            {
                sizes += fletcher32_of(static_cast<u64>(list->size()));
            }
            sizes += fletcher32_of(static_cast<u64>(_debris_units_to_release.size()));
            if (trace != nullptr)
            {
                trace->write_line(fmt::format("simulation_units.sizes:{}", sizes));
            }
            checksum += sizes;
        }
        checksum += _formations.make_checksum(quality, trace);
        if (trace != nullptr)
        {
            trace->write_line("orders:0");
        }
        checksum += checksum_bool(_unit_item_consumable_stack_count_zero_unhandled);
        return checksum;
    }
} // namespace velk
