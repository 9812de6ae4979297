#include "game/simulations/units/simulation_units.h"

#include "engine/collections/collection_functions.h"
#include "engine/debugging/profile_zone.h"
#include "engine/math/math_functions.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/antimatter/unit_antimatter_definition.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/debris/spawn_debris.h"
#include "game/simulations/units/debris/unit_debris_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/stages/unit_stages.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/unit_uniforms.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace velk
{
    namespace
    {
        // Units made or released change what every player may see.
        void raise_every_visibility_version(simulation& simulation)
        {
            for (player* each : simulation.get_players().get_all_players())
            {
                each->raise_visibility_version();
            }
        }
    } // namespace

    namespace simulation_units_detail
    {
        bool is_without_physics_and_not_attached(const unit& each)
        {
            if (each.has_physics_data())
            {
                return false;
            }
            const structure_definition* structure = each.get_definition()->structure.get();
            return structure == nullptr || !structure->asteroid_asset_type.has_value();
        }

        bool is_unbuilt_self_building(const unit& each)
        {
            const unit_build_data* build = each.get_build_data();
            return build != nullptr && build->is_self_building() && build->get_build_percentage() < 1.f;
        }

        // Appends or erases by the condition.
        void update_list(std::vector<unit*>& list, unit& each, bool condition, bool is_adding)
        {
            if (!condition)
            {
                return;
            }
            if (is_adding)
            {
                list.push_back(&each);
            }
            else
            {
                remove_value(list, &each);
            }
        }

        // Inserts into a queue ordered by (tick, unit id).
        void insert_ordered(std::vector<unit_release_queue_entry>& queue, simulation_tick tick, unit& queued)
        {
            const auto position = std::upper_bound(
                queue.begin(), queue.end(), std::make_pair(tick, queued.get_id()),
                [](const std::pair<simulation_tick, entity_id>& key, const unit_release_queue_entry& entry) {
                    if (key.first != entry.tick)
                    {
                        return key.first < entry.tick;
                    }
                    return key.second < entry.queued_unit->get_id();
                });
            queue.insert(position, {tick, &queued});
        }
    } // namespace simulation_units_detail

    namespace
    {
        // The upper bound of the unit's (time, id) among the queue's.
        template <typename GetTime>
        void simulation_units_insert_dead_unit(std::vector<unit*>& dead_units, unit& dead, GetTime&& get_time)
        {
            const f64 time = get_time(dead);
            const entity_id id = dead.get_id();
            const auto position =
                std::upper_bound(dead_units.begin(), dead_units.end(), &dead, [&](const unit*, const unit* entry) {
                    const f64 entry_time = get_time(*entry);
                    if (time != entry_time)
                    {
                        return time < entry_time;
                    }
                    return id < entry->get_id();
                });
            dead_units.insert(position, &dead);
        }
    } // namespace

    void insert_unit_into_dead_units(std::vector<unit*>& dead_units, unit& dead)
    {
        simulation_units_insert_dead_unit(dead_units, dead,
                                          [](const unit& each) { return each.get_health().get_release_time(); });
    }

    void insert_unit_into_dead_units_to_spawn_debris(std::vector<unit*>& dead_units, unit& dead)
    {
        simulation_units_insert_dead_unit(dead_units, dead,
                                          [](const unit& each) { return each.get_health().get_spawn_debris_time(); });
    }

    simulation_units::simulation_units(simulation& owner, entity_pools& pools, bool preallocate)
        : _unit_ai_update_buckets(std::chrono::milliseconds(500)),
          _unit_move_update_buckets(std::chrono::milliseconds(100)),
          _unit_factory_update_buckets(std::chrono::milliseconds(250)),
          _unit_health_update_buckets(std::chrono::milliseconds(500)),
          _unit_weapons_update_buckets(std::chrono::milliseconds(5'000)),
          _unit_antimatter_update_buckets(std::chrono::milliseconds(500)),
          _unit_phase_resonance_update_buckets(std::chrono::milliseconds(750)),
          _unit_items_update_buckets(std::chrono::milliseconds(500)),
          _spatial_and_collision_update_buckets(std::chrono::milliseconds(100)),
          _phase_lanes_update_buckets(std::chrono::milliseconds(10'000)),
          _planets_update_buckets(std::chrono::milliseconds(1'000)), _simulation(owner), _registry("units", pools),
          _orders(preallocate), _formations(owner, pools)
    {
    }

    simulation_units::~simulation_units()
    {
        VELK_ASSERT(_staged_create_units.empty());
        VELK_ASSERT(_staged_release_units.empty());
        VELK_ASSERT(_gravity_wells.empty());
        VELK_ASSERT(_spawned_units_in_hyperspace.empty());
    }

    template <typename Visit> void simulation_units::visit_bucket_sets(const unit& each, Visit&& visit)
    {
        const unit_definition& definition = *each.get_definition();
        visit(_unit_ai_update_buckets,
              definition.ai != nullptr && !each.is_gravity_well() && !each.is_phase_lane() && !each.is_fleet());
        visit(_unit_move_update_buckets, true);
        visit(_unit_factory_update_buckets,
              each.get_unit_factory() != nullptr &&
                  (each.get_structure_data() == nullptr || each.get_structure_data()->is_pseudo_structure()));
        visit(_unit_health_update_buckets, definition.health != nullptr);
        visit(_unit_weapons_update_buckets, definition.weapons != nullptr);
        visit(_unit_antimatter_update_buckets, each.get_antimatter() != nullptr);
        visit(_unit_phase_resonance_update_buckets, each.get_phase_resonance_data() != nullptr);
        visit(_unit_items_update_buckets, each.get_items() != nullptr);
        visit(_spatial_and_collision_update_buckets, each.is_gravity_well());
        visit(_phase_lanes_update_buckets, each.is_gravity_well());
        visit(_planets_update_buckets, each.is_planet());
    }

    void simulation_units::add_unit_to_lists(unit& added)
    {
        using simulation_units_detail::update_list;
        const unit_definition& definition = *added.get_definition();
        update_list(_gravity_wells, added, added.is_gravity_well(), true);
        if (added.is_phase_lane())
        {
            _all_phase_lanes.push_back(&added);
            _phase_lanes_by_type[get_phase_lane_type_index(added.get_phase_lane_data()->get_type())].push_back(&added);
        }
        update_list(_fleets, added, added.is_fleet(), true);
        update_list(_rally_points, added, definition.rally_point != nullptr, true);
        update_list(_planets, added, added.is_planet(), true);
        update_list(_planets_with_changing_structure_plate_spin, added,
                    added.is_planet() && added.get_planet_data()->is_structure_plate_spin_changing(), true);
        update_list(_asteroids, added, added.get_asteroid_data() != nullptr, true);
        update_list(_unit_factories, added, added.get_unit_factory() != nullptr, true);
        update_list(_exotic_factories, added, added.get_exotic_factory() != nullptr, true);
        update_list(_torpedos, added, added.get_torpedo_data() != nullptr, true);
        update_list(_carriers, added, added.get_carrier_data() != nullptr, true);
        update_list(_strikecrafts, added, added.get_strikecraft_data() != nullptr, true);
        update_list(_trade_ports, added, added.get_trade_port_data() != nullptr, true);
        update_list(_trade_ships, added, added.get_trade_ship_data() != nullptr, true);
        update_list(_units_without_physics_and_not_attached, added,
                    simulation_units_detail::is_without_physics_and_not_attached(added), true);
        update_list(_unbuilt_self_building_units, added, simulation_units_detail::is_unbuilt_self_building(added),
                    true);
        update_list(_buff_agents, added, definition.is_buff_agent, true);
        visit_bucket_sets(added, [&added](entity_update_buckets<unit>& buckets, bool condition) {
            if (condition)
            {
                buckets.add(&added);
            }
        });
        update_list(_loot_units, added, added.get_loot_data() != nullptr, true);
        update_list(_special_operation_units, added, added.is_special_operation_unit(), true);
        update_list(_always_detected_units, added, definition.is_always_detected, true);
        if (const unit_debris_data* debris = added.get_debris_data())
        {
            simulation_units_detail::insert_ordered(_debris_units_to_release, debris->release_tick, added);
        }
    }

    void simulation_units::remove_unit_from_lists(unit& removed)
    {
        using simulation_units_detail::update_list;
        const unit_definition& definition = *removed.get_definition();
        update_list(_gravity_wells, removed, removed.is_gravity_well(), false);
        if (removed.is_phase_lane())
        {
            remove_value(_all_phase_lanes, &removed);
            remove_value(_phase_lanes_by_type[get_phase_lane_type_index(removed.get_phase_lane_data()->get_type())],
                         &removed);
        }
        update_list(_fleets, removed, removed.is_fleet(), false);
        update_list(_rally_points, removed, definition.rally_point != nullptr, false);
        update_list(_planets, removed, removed.is_planet(), false);
        try_remove_value(_planets_with_changing_structure_plate_spin, &removed);
        update_list(_asteroids, removed, removed.get_asteroid_data() != nullptr, false);
        update_list(_unit_factories, removed, removed.get_unit_factory() != nullptr, false);
        update_list(_exotic_factories, removed, removed.get_exotic_factory() != nullptr, false);
        update_list(_torpedos, removed, removed.get_torpedo_data() != nullptr, false);
        update_list(_carriers, removed, removed.get_carrier_data() != nullptr, false);
        update_list(_strikecrafts, removed, removed.get_strikecraft_data() != nullptr, false);
        update_list(_trade_ports, removed, removed.get_trade_port_data() != nullptr, false);
        update_list(_trade_ships, removed, removed.get_trade_ship_data() != nullptr, false);
        update_list(_units_without_physics_and_not_attached, removed,
                    simulation_units_detail::is_without_physics_and_not_attached(removed), false);
        try_remove_value(_unbuilt_self_building_units, &removed);
        update_list(_buff_agents, removed, definition.is_buff_agent, false);
        visit_bucket_sets(removed, [&removed](entity_update_buckets<unit>& buckets, bool condition) {
            if (condition)
            {
                buckets.remove(&removed);
            }
        });
        update_list(_loot_units, removed, removed.get_loot_data() != nullptr, false);
        update_list(_special_operation_units, removed, removed.is_special_operation_unit(), false);
        update_list(_always_detected_units, removed, definition.is_always_detected, false);
        std::erase_if(_debris_units_to_release,
                      [&removed](const unit_release_queue_entry& entry) { return entry.queued_unit == &removed; });
        std::erase(_dead_units_to_release, &removed);
        std::erase(_dead_units_to_spawn_debris, &removed);
        remove_unattached_unit(&removed);
    }

    unit* simulation_units::stage_create_unit(const create_unit_params& params)
    {
        const profile_zone zone("stage_create_unit");
        if (_simulation.has_tick_thread())
        {
            VELK_ASSERT(_simulation.is_in_execute_tick_thread());
        }
        if (!VELK_CHECK(params.unit_definition != nullptr))
        {
            return nullptr;
        }
        const entity_id id = _registry.allocate_entity_id(params.override_entity_id);
        if (_simulation.has_audit_log())
        {
            const profile_zone audit_zone("audit");
            _simulation.write_audit_log(fmt::format("Creating Unit ({}) : {}. id={} , owner_player={}",
                                                    to_string(params.source), params.unit_definition->get_name(), id,
                                                    to_string_or_null(params.owner_player)));
        }
        unit* const created_unit = _registry.try_create_entity(params.unit_definition, id);
        if (!VELK_CHECK(created_unit != nullptr))
        {
            return nullptr;
        }
        VELK_ASSERT(!_simulation.is_random_stream_locked());
        created_unit->create_internal_data(params, _simulation);
        created_unit->setup_this_unit();
        created_unit->set_simulation(_simulation);
        _staged_create_units.push_back({created_unit, params});
        simulation_audit_record& record = _simulation.get_audit_record();
        if (record.is_active())
        {
            simulation_audit_record_entry entry;
            entry.type = simulation_audit_record_entry_type::create_unit;
            entry.source = named_integral<u32>(id.value());
            record.add_entry(entry);
        }
        return created_unit;
    }

    void simulation_units::commit_create_units()
    {
        const profile_zone zone("commit_create_units");
        while (!_staged_create_units.empty())
        {
            std::vector<staged_create_unit> batch = std::move(_staged_create_units);
            _staged_create_units.clear();
            for (staged_create_unit& record : batch)
            {
                commit_create_unit(*record.created_unit, record.params);
            }
            raise_every_visibility_version(_simulation);
        }
    }

    void simulation_units::commit_create_unit(unit& created, const create_unit_params& params)
    {
        const unit_definition& definition = *created.get_definition();
        add_unit_to_lists(created);
        created.set_random_skin_offset(params.random_skin_offset);
        if (params.owner_player != nullptr)
        {
            change_unit_owner_player(_simulation, created, params.owner_player, true, false, false);
        }
        created.set_original_owner_player(params.owner_player);

        VELK_ASSERT(!created.get_current_stage_index().has_value());
        created.set_current_stage_index(get_unit_stage_index_for_player(definition, params.owner_player));
        VELK_ASSERT(created.get_current_stage_index().has_value());

        created.get_weapons().create_weapons(_simulation, created);
        _simulation.get_event_listener().handle_unit_created(created);

        for (u32 type = 0; type < unit_permission_type_count; ++type)
        {
            created.get_permissions().set_has_permission(type, unit_permissions::has_permission(definition, type));
        }
        unit_permissions::update(_simulation, created);

        if (unit* const gravity_well_in = params.current_gravity_well)
        {
            VELK_ASSERT(gravity_well_in != nullptr && gravity_well_in->is_gravity_well());
            change_unit_gravity_wells_and_phase_lane(
                _simulation, created, unit_gravity_wells_and_phase_lane::make_in_gravity_well(gravity_well_in), false);
        }
        if (params.recovery_position.gravity_well != nullptr)
        {
            created.get_orders().recovery_position = params.recovery_position;
        }
        if (const structure_data* structure = created.get_structure_data())
        {
            if (!structure->is_pseudo_structure() && structure->get_owner_planet() != nullptr)
            {
                structure->get_owner_planet()->get_planet_data()->handle_structures_changed(_simulation);
            }
        }
        if (created.is_phase_lane())
        {
            const phase_lane_data& lane = *created.get_phase_lane_data();
            for (unit* end : {lane.get_gravity_well_a(), lane.get_gravity_well_b()})
            {
                if (VELK_CHECK(end != nullptr && end->get_gravity_well_data() != nullptr))
                {
                    end->get_gravity_well_data()->add_phase_lane(_simulation, created);
                    end->get_gravity_well_data()->on_normal_phase_lanes_mutated(_simulation, lane.get_type());
                }
            }
            VELK_ASSERT(params.phase_lane_params.has_value());
            if (params.phase_lane_params.has_value() && params.phase_lane_params->is_added_to_player_detection)
            {
                for (player* each : _simulation.get_players().get_all_players())
                {
                    each->detection.add_fully_detected_phase_lane(_simulation, created);
                }
            }
        }
        // The abilities of the definition come with the abilities.
        if (created.has_physics_data())
        {
            unit_physics_data& physics = created.get_physics_data();
            physics.is_building =
                created.get_build_data() != nullptr && created.get_build_data()->get_build_percentage() < 1.f;
            // The unit modifier totals come with the unit modifiers.
            physics.update_move_limits(_simulation, *definition.physics, {});
            physics.rigid_body = {};
        }
        if (unit* const factory_unit = params.built_by_unit_factory)
        {
            VELK_ASSERT(factory_unit->get_unit_factory() != nullptr);
            if (velk::unit_factory* factory = factory_unit->get_unit_factory())
            {
                factory->deliver_built_unit(_simulation, created, params.unit_factory_destination,
                                            params.unit_factory_fleet);
            }
        }
        if (velk::unit_factory* factory = created.get_unit_factory(); factory != nullptr && !factory->get_rally_point())
        {
            factory->set_default_rally_point(_simulation);
        }
        if (unit* const carrier = params.owner_carrier)
        {
            VELK_ASSERT(carrier->get_carrier_data() != nullptr);
            if (carrier_data* carrier_data = carrier->get_carrier_data())
            {
                carrier_data->add_strikecraft(created, params.carrier_slot_index);
            }
        }
        if (params.trade_ship_params.has_value() && params.trade_ship_params->owner_trade_port != nullptr)
        {
            unit* const port = params.trade_ship_params->owner_trade_port;
            VELK_ASSERT(port->get_trade_port_data() != nullptr);
            if (trade_port_data* port_data = port->get_trade_port_data())
            {
                port_data->add_trade_ship(created);
            }
        }
        if (trade_port_data* port = created.get_trade_port_data())
        {
            port->list_as_destination();
        }
        if (params.garrison_planet != nullptr)
        {
            const player* player = params.owner_player;
            // The garrisons come with the player territory.
            VELK_ASSERT(player != nullptr);
        }
        if (params.torpedo_params.has_value())
        {
            const torpedo_params& torpedo = *params.torpedo_params;
            if (torpedo.source_unit != nullptr && torpedo.source_unit->has_physics_data() && created.has_physics_data())
            {
                const unit_physics_rigid_body& source = torpedo.source_unit->get_physics_data().rigid_body;
                unit_physics_rigid_body& body = created.get_physics_data().rigid_body;
                body.linear_velocity = body.linear_velocity + source.linear_velocity;
                body.linear_speed = length(body.linear_velocity);
                body.angular_velocity = body.angular_velocity + source.angular_velocity;
                body.angular_speed = length(body.angular_velocity);
            }
            if (torpedo.target_destination.has_value())
            {
                VELK_ASSERT(created.get_torpedo_data() != nullptr);
                if (torpedo_data* data = created.get_torpedo_data())
                {
                    // The steering delay is taken before the move starts, so
                    // that the first goal already waits for it.
                    data->enable_steering_time_offset = torpedo.enable_steering_time_offset;
                    data->can_retarget = torpedo.can_retarget;
                    data->change_target_destination(_simulation, torpedo.target_destination);
                    if (data->get_target_destination().has_value())
                    {
                        data->start_move_to_target(_simulation);
                    }
                }
            }
            created.get_health().ignore_player_options_with_make_dead = true;
            created.set_torpedo_value(torpedo.value);
        }
        created.get_ai().enabled = params.is_unit_ai_enabled;
        created.get_ai().set_auto_order_mode(_simulation, params.auto_order_mode, params.engagement_range);
        if (params.level != 255)
        {
            if (unit_levels* levels = created.get_levels())
            {
                levels->level += params.level;
                created.get_abilities().auto_increase_ability_levels(_simulation, created.get_owner_player());
            }
            else
            {
                VELK_ALERT("Creating a unit with a specific level when it doesn't support levels : {}",
                           created.to_string());
            }
        }
        if (carrier_data* carrier = created.get_carrier_data())
        {
            carrier->setup_slots(_simulation, params.carrier_setup_value);
        }
        created.get_modifiers().update_modifier_values();
        if (definition.health != nullptr)
        {
            VELK_ASSERT(params.max_hull_points_percentage >= 0.f);
            VELK_ASSERT(params.max_armor_points_percentage >= 0.f);
            VELK_ASSERT(params.max_shield_points_percentage >= 0.f);
            unit_health& health = created.get_health();
            health.update_max_points(*definition.health);
            health.current_hull_points = params.max_hull_points_percentage * health.max_non_crippled_hull_points +
                                         health.max_crippled_hull_points;
            health.current_armor_points = params.max_armor_points_percentage * health.max_armor_points;
            health.current_shield_points = params.max_shield_points_percentage * health.max_shield_points;
        }
        if (unit_antimatter* antimatter = created.get_antimatter())
        {
            VELK_ASSERT(is_within_inclusive(0.f, 1.f, params.current_antimatter_percentage));
            antimatter->update_max_antimatter(*definition.antimatter);
            antimatter->set_current_antimatter(params.current_antimatter_percentage * antimatter->get_max_antimatter());
        }
        if (definition.is_always_detected)
        {
            for (player* each : _simulation.get_players().get_all_players())
            {
                ++each->detection.change_counter;
            }
        }
        if (params.owner_player != nullptr)
        {
            params.owner_player->units.add_unit(_simulation, created);
        }
        if (unit* const fleet = params.fleet)
        {
            VELK_ASSERT(fleet->get_fleet_data() != nullptr);
            if (fleet_data* fleet_data = fleet->get_fleet_data())
            {
                fleet_data->add_unit(created);
            }
        }
        if (params.is_spawned_in_hyperspace)
        {
            VELK_ASSERT(params.current_gravity_well == nullptr);
            add_unattached_unit(&created);
            unit* const hyperspace_destination_gravity_well = params.hyperspace_destination.get_gravity_well();
            if (hyperspace_destination_gravity_well != nullptr)
            {
                unit* const destination_gravity_well_in = hyperspace_destination_gravity_well;
                VELK_ASSERT(destination_gravity_well_in != nullptr && destination_gravity_well_in->is_gravity_well());
                change_unit_gravity_wells_and_phase_lane(
                    _simulation, created,
                    unit_gravity_wells_and_phase_lane::make_heading_for(destination_gravity_well_in), false);
            }
            else
            {
                VELK_ALERT("hyperspace_destination_gravity_well == nullptr. unit={} , destination={}",
                           created.to_string(), params.hyperspace_destination.to_string());
            }
        }
        if (created.has_physics_data())
        {
            unit_physics_rigid_body& body = created.get_physics_data().rigid_body;
            body.linear_velocity = body.linear_velocity + params.initial_linear_velocity;
            body.linear_speed = length(body.linear_velocity);
            body.angular_velocity = body.angular_velocity + params.initial_angular_velocity;
            body.angular_speed = length(body.angular_velocity);
        }
        if (params.is_fully_leveled_and_equipped)
        {
            // The levels' thresholds and the item slots come with the unit
            // components; the abilities are raised for the owner.
            created.get_abilities().auto_increase_ability_levels(_simulation, created.get_owner_player());
        }
    }

    void simulation_units::add_unattached_unit(unit* unattached)
    {
        VELK_ASSERT(unattached->get_current_phase_lane() == nullptr);
        VELK_ASSERT(unattached->get_current_gravity_well() == nullptr);
        add_unique(_spawned_units_in_hyperspace, unattached);
    }

    void simulation_units::remove_unattached_unit(unit* attached)
    {
        try_remove_value(_spawned_units_in_hyperspace, attached);
    }

    void simulation_units::add_planet_with_changing_structure_plate_spin(unit& planet)
    {
        // In id order, as the lists are rebuilt when a state is read.
        std::vector<unit*>& planets = _planets_with_changing_structure_plate_spin;
        if (std::find(planets.begin(), planets.end(), &planet) != planets.end())
        {
            return;
        }
        const auto at = std::lower_bound(planets.begin(), planets.end(), &planet, [](const unit* a, const unit* b) {
            return a->get_id().raw_value() < b->get_id().raw_value();
        });
        planets.insert(at, &planet);
    }

    void simulation_units::update_planets_with_changing_structure_plate_spin(f32 step_seconds)
    {
        for (std::size_t i = 0; i < _planets_with_changing_structure_plate_spin.size();)
        {
            unit* const planet = _planets_with_changing_structure_plate_spin[i];
            planet_data& data = *planet->get_planet_data();
            if (data.is_structure_plate_spin_changing())
            {
                data.update_structure_plate_spin(_simulation, step_seconds);
                ++i;
            }
            else
            {
                _planets_with_changing_structure_plate_spin.erase(_planets_with_changing_structure_plate_spin.begin() +
                                                                  static_cast<std::ptrdiff_t>(i));
            }
        }
    }

    void simulation_units::stage_release_unit(unit& released)
    {
        if (_simulation.has_tick_thread())
        {
            VELK_ASSERT(_simulation.is_in_execute_tick_thread());
        }
        if (released.is_released())
        {
            return;
        }
        released.set_released();
        _staged_release_units.push_back(&released);
    }

    void simulation_units::commit_release_units()
    {
        const profile_zone zone("commit_release_units");
        _formations.commit_formations_with_unit_removed();
        while (!_staged_release_units.empty())
        {
            std::vector<unit*> batch = std::move(_staged_release_units);
            _staged_release_units.clear();
            // Ordinary units first, the wells they sit in and rally points
            // last; a rank keeps its staging order.
            sort_units_for_release(batch);
            for (unit* each : batch)
            {
                // The well's grids list the unit until the well's spatial
                // update runs again, which it does below.
                std::vector<unit*>& wells = _simulation.get_gravity_wells_with_removed_units();
                if (each->is_gravity_well())
                {
                    std::erase(wells, each);
                }
                else if (unit* well = each->get_current_gravity_well();
                         well != nullptr && std::find(wells.begin(), wells.end(), well) == wells.end())
                {
                    wells.push_back(well);
                }
                release_unit(*each);
            }
            raise_every_visibility_version(_simulation);
        }
        std::vector<unit*>& wells = _simulation.get_gravity_wells_with_removed_units();
        if (!wells.empty())
        {
            _simulation.update_gravity_wells_after_units_released(wells);
            wells.clear();
        }
    }

    void simulation_units::release_unit(unit& released)
    {
        if (_simulation.has_audit_log())
        {
            const profile_zone zone("WRITE_LINE_TO_SIMULATION_AUDIT_LOG");
            _simulation.write_audit_log(fmt::format("Releasing unit : {}", released.to_string()));
        }
        unit* const gravity_well = released.is_gravity_well() ? &released : released.get_current_gravity_well();
        detach_unit(released, true, true);
        handle_unit_existence_lost(released, unit_existence_lost_reason::released, gravity_well);
        destroy_unit(released);
    }

    void simulation_units::detach_unit(unit& released, bool is_in_lists, bool raise_events)
    {
        _simulation.get_pending_planet_bombing_manager().remove_released_unit(released);
        if (unit_factory* factory = released.get_unit_factory())
        {
            // The queue holds supply and counts of the owner: they go back
            // whenever the unit goes, also at teardown, while the owner is known.
            factory->release_deliverables(_simulation, released.get_owner_player());
        }
        // The death, link and buff bookkeeping of a release come with the
        // units' release. Moves let go of the unit first: its own move ends
        // every segment, and every move heading for it drops those segments,
        // so that no segment or physics goal keeps a pointer to it.
        released.get_move().clear_for_release(_simulation);
        // The unit's items go with it.
        if (unit_items* items = released.get_items())
        {
            items->release_all_items(_simulation);
        }
        // A released unit keeps no order, and loot no collector.
        released.get_orders().clear_orders(_simulation, true);
        if (unit_loot_data* loot = released.get_loot_data())
        {
            loot->clear_collector();
        }
        std::vector<unit*> holders;
        for (const auto& [linked, count] : released.get_links().units)
        {
            holders.push_back(linked);
        }
        sort_units_by_entity_id(holders);
        for (unit* holder : holders)
        {
            holder->get_move().handle_unit_lost(_simulation, released);
        }
        _unit_link_change_manager.commit_changes();
        if (!released.is_phase_lane() && released.get_current_gravity_well() == nullptr &&
            released.get_current_phase_lane() == nullptr)
        {
            remove_unattached_unit(&released);
        }
        if (is_in_lists)
        {
            remove_unit_from_lists(released);
        }
        _formations.remove_released_unit(released, !raise_events);
        for (player* each : _simulation.get_players().get_all_players())
        {
            each->control_groups.remove_unit(_simulation, released);
        }
        // The unit leaves its well and lane while its owner still counts it
        // there, so that every per-owner record lets go of it.
        if (phase_lane_data* lane = released.get_phase_lane_data())
        {
            lane->on_lane_released(_simulation);
        }
        clear_unit_gravity_wells_and_phase_lane(_simulation, released);
        if (released.get_owner_player() != nullptr)
        {
            if (raise_events)
            {
                change_unit_owner_player(_simulation, released, nullptr, false, true, true);
            }
            else
            {
                released.get_owner_player()->units.remove_owned_unit(_simulation, released);
                released.set_owner_player(nullptr);
            }
        }
        released.set_original_owner_player(nullptr);
        if (raise_events)
        {
            _simulation.get_event_listener().handle_unit_released(released);
        }
        // A planet lets go of its asteroids, an asteroid of its planet.
        if (planet_data* planet = released.get_planet_data())
        {
            for (unit* asteroid : std::vector<unit*>(planet->asteroids))
            {
                planet->remove_asteroid(*asteroid);
            }
        }
        if (asteroid_data* asteroid = released.get_asteroid_data();
            asteroid != nullptr && asteroid->planet_owner != nullptr &&
            asteroid->planet_owner->get_planet_data() != nullptr)
        {
            asteroid->planet_owner->get_planet_data()->remove_asteroid(released);
        }
        if (structure_data* structure = released.get_structure_data();
            structure != nullptr && !structure->is_pseudo_structure() && structure->get_owner_planet() != nullptr)
        {
            structure->get_owner_planet()->get_planet_data()->remove_structure(_simulation, released);
        }
        // A structure lets go of its asteroid and an asteroid of the
        // structures built on it, so that neither keeps the other.
        if (structure_data* structure = released.get_structure_data();
            structure != nullptr && structure->get_attached_asteroid() != nullptr)
        {
            if (asteroid_data* asteroid = structure->get_attached_asteroid()->get_asteroid_data())
            {
                std::erase(asteroid->attached_structures, &released);
            }
            structure->set_attached_asteroid(nullptr);
        }
        if (asteroid_data* asteroid = released.get_asteroid_data())
        {
            for (unit* structure : asteroid->attached_structures)
            {
                if (structure_data* data = structure->get_structure_data();
                    data != nullptr && data->get_attached_asteroid() == &released)
                {
                    data->set_attached_asteroid(nullptr);
                }
            }
            asteroid->attached_structures.clear();
        }
        if (unit* const planet = released.get_owner_planet())
        {
            if (planet->get_planet_data() != nullptr)
            {
                std::erase(planet->get_planet_data()->structure_builder_ships, &released);
            }
            released.clear_owner_planet(planet);
        }
        // A planet that goes lets go of its structures and builder ships.
        if (planet_data* planet = released.get_planet_data())
        {
            for (unit* structure : std::vector<unit*>(planet->structures))
            {
                planet->clear_structure_owner_planet(*structure);
            }
            planet->structures.clear();
            for (unit* ship : std::vector<unit*>(planet->structure_builder_ships))
            {
                ship->clear_owner_planet(&released);
            }
            planet->structure_builder_ships.clear();
        }
        // A fleet that goes lets go of its members.
        if (fleet_data* released_fleet = released.get_fleet_data())
        {
            for (unit* member : std::vector<unit*>(released_fleet->get_units()))
            {
                released_fleet->remove_unit(*member);
                member->set_owner_fleet(nullptr);
            }
            released_fleet->clear_deliverable_refs(_simulation);
            released_fleet->clear_factory_refs();
        }
        // No fleet keeps a factory that goes.
        if (released.get_unit_factory() != nullptr)
        {
            for (unit* fleet : _fleets)
            {
                fleet->get_fleet_data()->forget_factory_reference(released);
            }
        }
        if (rally_point_data* rally_point = released.get_rally_point_data())
        {
            rally_point->release(_simulation);
        }
        if (unit_factory* factory = released.get_unit_factory())
        {
            unit* const rally_point = factory->get_rally_point();
            if (raise_events)
            {
                remove_rally_point_user(rally_point, released);
            }
            else if (rally_point != nullptr)
            {
                // Teardown: the rally point goes too, but neither may keep
                // the other.
                rally_point->get_rally_point_data()->try_remove_linked_unit(released);
            }
            factory->clear_rally_point();
        }
        if (torpedo_data* torpedo = released.get_torpedo_data())
        {
            torpedo->set_target(_simulation, nullptr);
        }
        if (carrier_data* carrier = released.get_carrier_data())
        {
            carrier->release_strikecraft(_simulation);
        }
        if (trade_port_data* port = released.get_trade_port_data())
        {
            port->release_trade_ships();
            port->unlist_as_destination(released.get_owner_player());
        }
        if (strikecraft_data* strikecraft = released.get_strikecraft_data())
        {
            if (unit* carrier = strikecraft->get_owner_carrier())
            {
                VELK_CHECK(carrier->get_carrier_data()->detach_strikecraft(released));
            }
        }
        trade_port_data::remove_trade_ship(released);
        if (unit_phase_resonance_data* resonance = released.get_phase_resonance_data();
            resonance != nullptr && resonance->is_active())
        {
            resonance->deactivate(_simulation, released);
        }
        for (ability* each : std::vector<ability*>(released.get_abilities().get_abilities()))
        {
            _simulation.get_abilities().release_ability(each);
        }
        released.get_abilities().get_abilities().clear();
        _simulation.get_buffs().on_unit_released(released);
        if (raise_events)
        {
            // At teardown the weapon registry discards its own.
            const profile_zone weapons_zone("release_all_weapons");
            released.get_weapons().release_weapons(_simulation);
        }
        _simulation.get_stabilized_gravity_wells().check_released_unit(released);
        released.release_physics_data(_simulation);
        if (!raise_events)
        {
            // Teardown: nobody hears, but no fleet or bookmark may keep the
            // unit.
            if (unit* fleet = released.get_owner_fleet())
            {
                if (fleet->get_fleet_data() != nullptr)
                {
                    fleet->get_fleet_data()->remove_unit(released);
                }
                released.set_owner_fleet(nullptr);
            }
            remove_bookmarks_of_unit(released);
        }
    }

    void simulation_units::handle_unit_existence_lost(unit& lost, unit_existence_lost_reason reason, unit* gravity_well)
    {
        const profile_zone zone("units_handle_unit_existence_lost");
        VELK_ASSERT(_transient_linked_units.empty());
        for (const auto& [linked, count] : lost.get_links().units)
        {
            _transient_linked_units.push_back(linked);
        }
        // By id: the order the units hear of the loss is the same on every
        // peer and after a load.
        sort_units_by_entity_id(_transient_linked_units);
        for (unit* linked : _transient_linked_units)
        {
            linked->get_orders().handle_unit_existence_lost(_simulation, lost,
                                                            reason == unit_existence_lost_reason::docked);
            if (unit_loot_data* loot = linked->get_loot_data(); loot != nullptr && loot->get_collector() == &lost)
            {
                loot->clear_collector();
            }
            if (rally_point_data* rally_point = linked->get_rally_point_data();
                rally_point != nullptr && rally_point->get_destination().target == &lost)
            {
                rally_point->clear_destination(_simulation);
            }
            if (torpedo_data* torpedo = linked->get_torpedo_data();
                torpedo != nullptr && torpedo->get_target() == &lost)
            {
                torpedo->set_target(_simulation, nullptr);
            }
        }
        _transient_linked_units.clear();

        VELK_ASSERT(_transient_linked_players.empty());
        for (const auto& [linked, count] : lost.get_links().players)
        {
            _transient_linked_players.push_back(linked);
        }
        std::sort(_transient_linked_players.begin(), _transient_linked_players.end(),
                  [](const player* a, const player* b) { return a->get_player_index() < b->get_player_index(); });
        for (player* linked : _transient_linked_players)
        {
            linked->control_groups.remove_unit(_simulation, lost);
        }
        _transient_linked_players.clear();

        if (unit* fleet = lost.get_owner_fleet())
        {
            if (fleet->get_fleet_data() != nullptr)
            {
                fleet->get_fleet_data()->remove_unit(lost);
            }
            lost.set_owner_fleet(nullptr);
        }
        remove_bookmarks_of_unit(lost);
        if (_simulation.has_tick_thread())
        {
            VELK_ASSERT(_simulation.is_in_execute_tick_thread());
        }
        _simulation.get_event_listener().handle_unit_existence_lost(lost, reason, gravity_well);
    }

    void simulation_units::remove_bookmarks_of_unit(unit& removed)
    {
        if (removed.get_user_interface_data()._player_bookmark_ref_count == 0)
        {
            return;
        }
        for (player* each : _simulation.get_players().get_all_players())
        {
            if (!each->is_npc())
            {
                each->bookmarks.remove_unit(_simulation, removed);
            }
        }
        VELK_ASSERT(removed.get_user_interface_data()._player_bookmark_ref_count == 0);
    }

    unit* simulation_units::create_rally_point_formation(player* owner, const destination& target)
    {
        create_unit_params params(create_unit_source::create_rally_point,
                                  _simulation.get_uniforms().unit.default_rally_point.get(), galaxy_transform{{}, {}});
        params.owner_player = owner;
        unit* const created = stage_create_unit(params);
        commit_create_units();
        if (created == nullptr)
        {
            return nullptr;
        }
        rally_point_data* rally_point = created->get_rally_point_data();
        if (rally_point == nullptr)
        {
            VELK_ALERT("{} is not a rally_point", created->to_string());
            stage_release_unit(*created);
            return nullptr;
        }
        rally_point->set_destination(_simulation, target);
        if (created->get_definition()->formation == nullptr)
        {
            VELK_ALERT("Cannot create formation for rally_point:{} (has no formation definition)",
                       created->to_string());
            return created;
        }
        if (formation* gathering = _formations.create_formation(formation_type::ships_and_structures))
        {
            gathering->add_unit(*created);
            gathering->set_leader(created);
        }
        return created;
    }

    void simulation_units::remove_rally_point_user(unit* rally_point, unit& user)
    {
        if (rally_point == nullptr)
        {
            return;
        }
        rally_point_data& data = *rally_point->get_rally_point_data();
        VELK_CHECK(data.try_remove_linked_unit(user));
        if (data.get_linked_units().empty())
        {
            stage_release_unit(*rally_point);
        }
    }

    void simulation_units::destroy_unit(unit& released)
    {
        released.set_released();
        _registry.destroy_entity(&released);
    }

    void simulation_units::spawn_debris_of_due_dead_units()
    {
        const f64 now = _simulation.get_current_time();
        while (!_dead_units_to_spawn_debris.empty() &&
               _dead_units_to_spawn_debris.front()->get_health().get_spawn_debris_time() <= now)
        {
            unit* const due = _dead_units_to_spawn_debris.front();
            _dead_units_to_spawn_debris.erase(_dead_units_to_spawn_debris.begin());
            spawn_debris(_simulation, *due);
        }
    }

    void simulation_units::release_due_debris_units()
    {
        const simulation_tick now = _simulation.get_current_tick();
        while (!_debris_units_to_release.empty() && _debris_units_to_release.front().tick <= now)
        {
            unit* const due = _debris_units_to_release.front().queued_unit;
            _debris_units_to_release.erase(_debris_units_to_release.begin());
            stage_release_unit(*due);
        }
    }

    void simulation_units::release_due_dead_units()
    {
        const f64 now = _simulation.get_current_time();
        while (!_dead_units_to_release.empty() &&
               _dead_units_to_release.front()->get_health().get_release_time() <= now)
        {
            unit* const due = _dead_units_to_release.front();
            _dead_units_to_release.erase(_dead_units_to_release.begin());
            stage_release_unit(*due);
        }
    }

    void simulation_units::set_bucket_multiplier(u64 multiplier)
    {
        for (entity_update_buckets<unit>* buckets :
             {&_unit_ai_update_buckets, &_unit_move_update_buckets, &_unit_factory_update_buckets,
              &_unit_health_update_buckets, &_unit_weapons_update_buckets, &_unit_antimatter_update_buckets,
              &_unit_phase_resonance_update_buckets, &_unit_items_update_buckets,
              &_spatial_and_collision_update_buckets, &_phase_lanes_update_buckets, &_planets_update_buckets})
        {
            buckets->set_bucket_multiplier(multiplier);
        }
    }

    void simulation_units::add_dead_unit(unit& dead, const unit_death_context& context)
    {
        const profile_zone zone("add_dead_unit");
        VELK_ASSERT(dead.get_health().is_dead());
        if (_simulation.has_audit_log())
        {
            _simulation.write_audit_log(fmt::format("Adding dead unit {} , source={}", dead.to_string(),
                                                    context.source != nullptr ? context.source->to_string() : "null"));
        }
        {
            const profile_zone insert_zone("insert_unit_into_dead_units");
            insert_unit_into_dead_units(_dead_units_to_release, dead);
        }
        const unit_build_data* build = dead.get_build_data();
        const bool was_fully_unbuilt = build != nullptr && build->is_fully_unbuilt();
        if (dead.get_definition()->spawn_debris != nullptr && !was_fully_unbuilt && !context.suppress_debris)
        {
            insert_unit_into_dead_units_to_spawn_debris(_dead_units_to_spawn_debris, dead);
        }
        {
            const profile_zone event_zone("event_handler");
            _simulation.get_event_listener().handle_unit_made_dead(dead, context);
        }
        if (unit_factory* factory = dead.get_unit_factory())
        {
            factory->stop_build_units_when_dead(_simulation);
        }
        unit* const gravity_well = dead.is_gravity_well() ? &dead : dead.get_current_gravity_well();
        if (gravity_well != nullptr && gravity_well->get_gravity_well_data() != nullptr)
        {
            const profile_zone well_zone("gravity_well_handle");
            gravity_well_data& well = *gravity_well->get_gravity_well_data();
            well.remove_unit_from_player_data(_simulation, dead, dead.get_owner_player(),
                                              build == nullptr || build->get_build_percentage() >= 1.f);
            if (dead.get_definition()->spatial.can_collide && !was_fully_unbuilt)
            {
                add_unique(well.get_spatial_data_for_update().dead_units, &dead);
            }
        }
        if (player* owner = dead.get_owner_player())
        {
            owner->on_unit_made_dead(_simulation, dead);
        }
        _formations.try_remove_unit_from_current_formation_any_thread(dead);
        dead.get_orders().clear_orders(_simulation, false);
        if (torpedo_data* torpedo = dead.get_torpedo_data())
        {
            torpedo->set_target(_simulation, nullptr);
        }
        if (carrier_data* carrier = dead.get_carrier_data())
        {
            carrier->release_strikecraft(_simulation);
        }
        if (trade_port_data* port = dead.get_trade_port_data())
        {
            port->release_trade_ships();
        }
        if (strikecraft_data* strikecraft = dead.get_strikecraft_data())
        {
            if (unit* carrier = strikecraft->get_owner_carrier())
            {
                VELK_CHECK(carrier->get_carrier_data()->detach_strikecraft(dead));
            }
        }
        trade_port_data::remove_trade_ship(dead);
        if (dead.has_physics_data())
        {
            dead.get_physics_data().on_unit_dead(_simulation);
        }
        if (unit* fleet = dead.get_owner_fleet())
        {
            if (fleet->get_fleet_data() != nullptr)
            {
                fleet->get_fleet_data()->remove_unit(dead);
            }
            dead.set_owner_fleet(nullptr);
        }
        remove_bookmarks_of_unit(dead);
    }

    void simulation_units::teardown()
    {
        _staged_release_units.clear();
        // A creation still staged is a caller's error. Committed now, the
        // unit is in every list it belongs to, so that its release below
        // finds it where it looks.
        if (!_staged_create_units.empty())
        {
            VELK_ALERT("_staged_create_units not empty! ({}) {}", _staged_create_units.size(),
                       _staged_create_units.front().created_unit->to_string());
            commit_create_units();
            _staged_release_units.clear();
        }
        // Every unit lets go of the others first, the latest first, so that
        // no unit is destroyed while another still points at it. Nobody
        // hears of it.
        const std::vector<unit*> units = _registry.get_entities();
        for (auto it = units.rbegin(); it != units.rend(); ++it)
        {
            detach_unit(**it, true, false);
        }
        for (auto it = units.rbegin(); it != units.rend(); ++it)
        {
            destroy_unit(**it);
        }
        _formations.release_all_formations();
        _registry.set_next_entity_id(entity_id(0));
        _unit_item_consumable_stack_count_zero_unhandled = false;
    }
} // namespace velk
