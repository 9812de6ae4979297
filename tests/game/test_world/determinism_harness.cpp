#include "tests/game/test_world/determinism_harness.h"

#include "game/simulations/units/movement/unit_move.h"

#include "engine/io/memory_stream.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/writers/json_writer.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/actions/action_data_source_definition.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/commands/economy_commands.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/production_commands.h"
#include "game/simulations/commands/research_commands.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/formations/simulation_formations.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_elevators_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/serialization/simulation_state_data.h"
#include "game/simulations/simulation_new_phase_lanes.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/modifiers/unit_modifiers.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace velk::testing
{
    namespace determinism_harness_detail
    {
        // A unit list's ids, for comparing lists of two simulations.
        std::vector<u32> get_ids(const std::vector<unit*>& units)
        {
            std::vector<u32> ids;
            for (const unit* each : units)
            {
                ids.push_back(each->get_id().raw_value());
            }
            return ids;
        }

        template <typename EntityT>
        std::vector<std::vector<u32>> get_bucket_ids(const entity_update_buckets<EntityT>& buckets)
        {
            std::vector<std::vector<u32>> ids;
            for (u64 i = 0; i < buckets.get_bucket_count(); ++i)
            {
                std::vector<u32>& bucket = ids.emplace_back();
                for (const EntityT* each : buckets.get_bucket_for_tick(simulation_tick(static_cast<u32>(i))))
                {
                    bucket.push_back(each->get_id().raw_value());
                }
            }
            return ids;
        }

        std::vector<std::pair<u32, u32>> get_queue_ids(const std::vector<unit_release_queue_entry>& queue)
        {
            std::vector<std::pair<u32, u32>> ids;
            for (const unit_release_queue_entry& entry : queue)
            {
                ids.emplace_back(entry.tick.raw_value(), entry.queued_unit->get_id().raw_value());
            }
            return ids;
        }

        // Every per-kind list of the units registry by name: the ones a
        // later issue adds go here too.
        std::vector<std::pair<std::string, std::vector<u32>>> get_unit_lists(const simulation_units& units)
        {
            std::vector<std::pair<std::string, std::vector<u32>>> lists = {
                {"all_units", get_ids(units.get_all_units())},
                {"gravity_wells", get_ids(units._gravity_wells)},
                {"all_phase_lanes", get_ids(units._all_phase_lanes)},
                {"fleets", get_ids(units._fleets)},
                {"rally_points", get_ids(units._rally_points)},
                {"planets", get_ids(units._planets)},
                {"planets_with_changing_structure_plate_spin",
                 get_ids(units._planets_with_changing_structure_plate_spin)},
                {"asteroids", get_ids(units._asteroids)},
                {"unit_factories", get_ids(units._unit_factories)},
                {"exotic_factories", get_ids(units._exotic_factories)},
                {"torpedos", get_ids(units._torpedos)},
                {"carriers", get_ids(units._carriers)},
                {"strikecrafts", get_ids(units._strikecrafts)},
                {"trade_ports", get_ids(units._trade_ports)},
                {"trade_ships", get_ids(units._trade_ships)},
                {"units_without_physics_and_not_attached", get_ids(units._units_without_physics_and_not_attached)},
                {"unbuilt_self_building_units", get_ids(units._unbuilt_self_building_units)},
                {"buff_agents", get_ids(units._buff_agents)},
                {"loot_units", get_ids(units._loot_units)},
                {"special_operation_units", get_ids(units._special_operation_units)},
                {"always_detected_units", get_ids(units._always_detected_units)},
                {"spawned_units_in_hyperspace", get_ids(units._spawned_units_in_hyperspace)},
                {"dead_units_to_spawn_debris", get_ids(units._dead_units_to_spawn_debris)},
            };
            for (std::size_t type = 0; type < units._phase_lanes_by_type.size(); ++type)
            {
                lists.emplace_back(fmt::format("phase_lanes_by_type[{}]", type),
                                   get_ids(units._phase_lanes_by_type[type]));
            }
            // A fleet's counts and references, which a load makes again from
            // its members and the factories (references as sorted pairs: a
            // load lists them in the registry's order).
            for (const unit* fleet : units._fleets)
            {
                const fleet_data& data = *fleet->get_fleet_data();
                std::vector<u32> counts = {static_cast<u32>(data.get_total_unit_supply()),
                                           static_cast<u32>(data.get_loot_collector_count())};
                for (const auto& [index, count] : data.get_unit_counts())
                {
                    counts.insert(counts.end(), {index, static_cast<u32>(count)});
                }
                std::vector<std::pair<u32, u32>> references;
                for (const auto& [index, entry] : data.get_deliverable_refs())
                {
                    for (const fleet_deliverable_ref& each : entry.refs)
                    {
                        references.emplace_back(each.factory->get_id().raw_value(), each.deliverable_id);
                    }
                }
                for (const fleet_factory_ref& each : data.get_factory_refs())
                {
                    references.emplace_back(each.factory->get_id().raw_value(), 0xFFFFFFFFu);
                }
                std::sort(references.begin(), references.end());
                for (const auto& [factory, deliverable] : references)
                {
                    counts.insert(counts.end(), {factory, deliverable});
                }
                lists.emplace_back(fmt::format("fleet[{}]", fleet->get_id().raw_value()), std::move(counts));
            }
            return lists;
        }

        std::vector<std::pair<std::string, std::vector<std::vector<u32>>>> get_unit_buckets(
            const simulation_units& units)
        {
            return {
                {"unit_ai_update_buckets", get_bucket_ids(units._unit_ai_update_buckets)},
                {"unit_move_update_buckets", get_bucket_ids(units._unit_move_update_buckets)},
                {"unit_factory_update_buckets", get_bucket_ids(units._unit_factory_update_buckets)},
                {"unit_health_update_buckets", get_bucket_ids(units._unit_health_update_buckets)},
                {"unit_weapons_update_buckets", get_bucket_ids(units._unit_weapons_update_buckets)},
                {"unit_antimatter_update_buckets", get_bucket_ids(units._unit_antimatter_update_buckets)},
                {"unit_phase_resonance_update_buckets", get_bucket_ids(units._unit_phase_resonance_update_buckets)},
                {"unit_items_update_buckets", get_bucket_ids(units._unit_items_update_buckets)},
                {"spatial_and_collision_update_buckets", get_bucket_ids(units._spatial_and_collision_update_buckets)},
                {"phase_lanes_update_buckets", get_bucket_ids(units._phase_lanes_update_buckets)},
                {"planets_update_buckets", get_bucket_ids(units._planets_update_buckets)},
            };
        }

        template <typename T>
        void add_difference(std::vector<std::string>& differences, std::string_view name, const T& a, const T& b)
        {
            if (!(a == b))
            {
                differences.push_back(fmt::format("{} differs", name));
            }
        }

        // The living ships of the world, newest first.
        std::vector<unit*> get_living_ships(test_world& world)
        {
            std::vector<unit*> ships;
            const unit_definition& ship = world.get_unit_definition("test_ship");
            const std::vector<unit*>& units = world.sim.get_units().get_all_units();
            for (auto it = units.rbegin(); it != units.rend(); ++it)
            {
                if ((*it)->get_definition() == &ship && !(*it)->get_health().is_dead())
                {
                    ships.push_back(*it);
                }
            }
            return ships;
        }

        // Reads through the reader into the world with the version check.
        bool read_into_world(test_world& world, reader& source, std::string* error)
        {
            return read_simulation_state(test_world_data::get().factories(), source, world.sim, error);
        }
    } // namespace determinism_harness_detail

    void populate_determinism_world(test_world& world)
    {
        simulation& sim = world.sim;
        velk::player* const first = world.add_player(0);
        velk::player* const second = world.add_player(1, "test_player_with_unity");
        // A faction whose planet spawns builder ships as the ticks go.
        velk::player* const ship_builder = world.add_player(2, "test_player_builder_ships");
        velk::player* const npc = world.add_npc_player(10);
        // A trade partner of the first player, with escorts for its ships.
        velk::player* const escorter = world.add_player(3, "test_player_escorts");
        // An NPC holding auctions and running events.
        velk::player* const auctioneer = world.add_npc_player(11, "test_npc_auctioneer");
        sim.get_players().set_market_npc_player(npc_market_type::crystal, npc);
        // Export points for the trade commands to move.
        second->command_state.trade_export_points = 10;
        second->command_state.trade_export_caps = {4, 4, 4};
        // Military research tiers for the tier commands to acquire and stop;
        // the research update advances what they start. A completed subject
        // the saved state must keep.
        first->research.get_domain(research_domain::military).tiers.resize(3);
        first->research.completed_research_subjects.push_back("research_subject_default");
        // A military subject of tier 1 for the research commands to start and stop.
        {
            entity_registry<research_subject>& subjects = sim.get_research_subjects();
            first->research_subjects.push_back(subjects.try_create_entity(
                &test_world_data::get().factories().research_subject.get_definition(resource_id("test_research_lab")),
                subjects.allocate_entity_id()));
        }
        // Alliances with a short lock, which the break commands below meet
        // first locked and then expired.
        make_player_alliance(sim, *first, *second, player_alliance_type::cease_fire);
        make_player_alliance(sim, *first, *second, player_alliance_type::share_vision);
        make_player_alliance(sim, *first, *npc, player_alliance_type::synergy);
        set_player_alliance_lock(sim, *first, *second, 0.5f, false);
        // The NPC keeps a reputation with every player, one of whom has a
        // level; a computer player remembers a trade.
        npc->npc_state.reputation = npc_reputation_state::make(sim, *npc);
        npc->npc_state.reputation->player_states[1].reputation_level = 2;
        // The NPC runs all three markets; the first player trades there
        // under a cease fire and holds the metal market alone for half a
        // second.
        npc->npc_state.metal_market_state = npc_asset_market_state::make(sim.get_uniforms().player.npc);
        npc->npc_state.crystal_market_state = npc_asset_market_state::make(sim.get_uniforms().player.npc);
        npc->npc_state.crystal_market_state->last_demand_level_change_tick = simulation_tick(0);
        npc->npc_state.exotic_market_state.emplace();
        sim.get_players().set_market_npc_player(npc_market_type::metal, npc);
        sim.get_players().set_market_npc_player(npc_market_type::exotic, npc);
        make_player_alliance(sim, *first, *npc, player_alliance_type::cease_fire);
        npc->npc_state.try_start_asset_market_exclusive_use(
            sim, *npc, {first},
            test_world_data::get().factories().npc_reward.get_definition(resource_id("test_exclusive_metal")));
        // A reward of that player cooling down.
        npc->npc_state.reputation->player_states[1].rewards.push_back({npc, second, 0, 0.5f, nullptr, {0, 0}});
        second->ai.accumulated_trade_values[0] = 2.5f;

        unit* const wells[3] = {world.place_gravity_well({0.0, 0.0, 0.0}),
                                world.place_gravity_well({5'000.0, 0.0, 0.0}),
                                world.place_gravity_well({0.0, 0.0, 7'000.0})};
        unit* const home = world.place_planet(wells[0], {300.0, 0.0, 0.0});
        change_unit_owner_player(sim, *home, first, false, true, true);
        // Elevators on the home planet: saved with it, never checksummed.
        {
            planet_elevators_definition elevators_definition;
            elevators_definition.elevator_meshes = {resource_id("elevator_a"), resource_id("elevator_b")};
            planet_elevator_context context;
            context.owner_definition = &elevators_definition;
            context.surface_radius = 40.f;
            context.min_buffer_distance_surface_radius_scalar = 0.2f;
            context.max_connection_distance_surface_radius_scalar = 1.f;
            random_stream elevator_stream(11);
            planet_elevators& elevators = home->get_planet_data()->elevators;
            for (int i = 0; i < 3; ++i)
            {
                elevators.add_elevator(context, elevator_stream);
            }
            elevators.rebuild_connections(context);
            // The owner's cars: saved with the player, never checksummed.
            elevators_definition.car_count_per_elevator_connection = 2;
            elevators_definition.car_max_travel_time = 5.f;
            elevators_definition.car_path_count = 3;
            elevators_definition.car_path_min_t_delta = 0.2f;
            first->elevator_cars.clear();
            first->elevator_cars.setup_car_paths(&elevators_definition, first->get_id().value());
        }
        // A garrison unit on its way at the home planet, and three exotics
        // queued, which the commands below reorder and stop.
        home->get_planet_data()
            ->get_player_data_for_write(first->get_player_index())
            ->garrison.unit_factory_deliverables.push_back(
                {&world.get_unit_definition("test_ship"), 0.25f, simulation_tick(3)});
        for (u32 i = 0; i < 3; ++i)
        {
            first->exotics.deliverables.push_back({player_exotic_deliverable_id(i), exotic_type_index(0),
                                                   asset_values{2.f * static_cast<f32>(i), 1.f, 0.f}, 0.f});
        }
        first->exotics.next_deliverable_id = player_exotic_deliverable_id(3);
        unit* const free_planet = world.place_planet(wells[1], {5'400.0, 0.0, 0.0});
        // The unity player: its abilities on a home planet and a provider of
        // 12.5 points, which the commands below spend and the deaths take.
        second->home_planet.set_home_planet(free_planet);
        // The NPC's home well, which the reveal commands below detect.
        npc->npc_state.initial_home_planet = free_planet;
        second->unity.create_abilities(sim, *second);
        world.create_unit("test_unity_provider", wells[1], second, {5'200.0, 0.0, 0.0});
        // The builder faction's planet, in a well of its own; its home-planet
        // level is saved with the player.
        gravity_well_params builder_well_params;
        builder_well_params.move_area_circles = {circle{{0.f, 0.f}, 3000.f}};
        builder_well_params.primary_fixture_radius = 400.f;
        unit* const builder_well =
            world.place_gravity_well({-9'000.0, 0.0, -9'000.0}, "test_gravity_well", builder_well_params);
        unit* const builder_planet = world.place_planet(builder_well, {-9'000.0, 0.0, -9'000.0});
        change_unit_owner_player(sim, *builder_planet, ship_builder, false, true, true);
        ship_builder->home_planet.set_home_planet(builder_planet);
        ship_builder->home_planet._current_level = 1;
        world.place_lane(wells[0], wells[1]);
        world.place_lane(wells[1], wells[2]);
        world.place_lane(wells[0], wells[2], phase_lane_type::star);
        // Joined to the others only by the new lanes a later tick finds.
        world.place_gravity_well({-6'000.0, 0.0, 3'000.0});

        unit* chasers[4] = {};
        for (int i = 0; i < 4; ++i)
        {
            chasers[i] = world.create_unit("test_ship", wells[0], first, {100.0 * i, 0.0, 50.0});
        }
        // An ability that takes levels and casts itself on the first chaser,
        // which the ability commands raise and toggle; phase resonance
        // points nothing spends yet.
        chasers[0]->get_abilities().get_abilities().push_back(sim.get_abilities().create_ability(
            test_world_data::get().factories().ability.get_definition(resource_id("test_levelled_ability"))));
        chasers[0]->get_abilities().unspent_ability_points = 1;
        // Items: a finished engine on a chaser and one bought into its
        // second slot that builds as the ticks go; a finite item waits in
        // the first player's inventory.
        {
            entity_definition_factories& factories = test_world_data::get().factories();
            const unit_item_definition& engine = factories.unit_item.get_definition(resource_id("test_item_engine"));
            unit_items& items = *chasers[2]->get_items();
            items.try_add_item(sim, engine);
            items.create_item(sim, engine, engine.price, 1, 0.f);
            first->unit_item_inventory.add_item(sim,
                                                factories.unit_item.get_definition(resource_id("test_item_artifact")));
        }
        first->phase_resonance.total_acquired_points = 3;
        // Ships chasing each other round a ring (the oldest ships, never the
        // ones the commands kill): moving targets, led, with physics goals.
        for (int i = 0; i < 4; ++i)
        {
            destination target;
            target.target = chasers[(i + 1) % 4];
            chasers[i]->get_physics_data().set_go_to_position_goal(sim, *chasers[i], unit_move_segment_id(1),
                                                                   std::nullopt, target, {0.f, 1.f, 0.f}, i % 2 == 0,
                                                                   5.f, 0.2f * static_cast<f32>(i));
        }
        // Moves: one follows a chaser round the ring, one turns, one orbits
        // a chaser; the segments toward ships link the movers to them.
        {
            unit* follower = world.create_unit("test_ship", wells[0], first, {300.0, 0.0, -200.0});
            destination target;
            target.target = chasers[0];
            follower->get_move().start_order_move(sim, std::nullopt, target, {}, std::nullopt, 30.f, false, true, false,
                                                  false, false, true, {});
            unit* turner = world.create_unit("test_ship", wells[0], first, {-300.0, 0.0, 0.0});
            turner->get_move().start_rotate(sim, std::nullopt, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, true);
            unit* orbiter = world.create_unit("test_ship", wells[0], first, {0.0, 0.0, -400.0});
            target.target = chasers[1];
            orbiter->get_move().start_orbit(sim, std::nullopt, target, 100.f, 0.3f, {});
            // Its target behind it: it flies figures (drawn from its own
            // seed) before it gives chase, again once each figure's time is
            // up.
            unit* figure = world.create_unit("test_figure_ship", wells[0], first, {0.0, 0.0, 600.0});
            target.target = chasers[2];
            figure->get_move().start_order_move(sim, std::nullopt, target, {}, std::nullopt, 30.f, false, true, false,
                                                false, false, true, {});
        }
        for (int i = 0; i < 3; ++i)
        {
            world.create_unit("test_ship", wells[1], second, {5'000.0 + 80.0 * i, 0.0, -40.0});
        }

        // Ships whose way runs through the planet: one flies round it, one
        // was sent into it and waits outside.
        for (const f32 goal_x : {1'200.f, 350.f})
        {
            unit* const traveller = world.create_unit("test_ship", wells[1], second, {4'300.0, 0.0, 0.0});
            destination goal;
            goal.target = wells[1];
            goal.offset = galaxy_offset{galaxy_offset_space::global, {goal_x, 0.f, 0.f}};
            traveller->get_move().start_order_move(sim, std::nullopt, goal, {}, std::nullopt, 0.f, false, true, false,
                                                   false, false, false, {});
        }

        // Enemies on top of each other, to collide and fight.
        for (int i = 0; i < 3; ++i)
        {
            world.create_unit("test_ship", wells[2], i % 2 == 0 ? first : second, {0.0, 0.0, 7'000.0 + i});
        }

        // A crowd that the sweep pairs and the collisions push apart, some of
        // them on exactly the same spot.
        for (int i = 0; i < 24; ++i)
        {
            world.create_unit("test_ship", wells[1], i % 3 == 0 ? first : second,
                              {5'000.0 + 7.0 * (i % 6), 0.0, 200.0 + 9.0 * (i / 6) * (i % 2)});
        }

        // A formation in its well, and one of its members later released.
        std::vector<unit*> formed;
        for (const char* definition :
             {"test_formation_wing", "test_formation_leader", "test_formation_rear", "test_formation_wing"})
        {
            formed.push_back(world.create_unit(definition, wells[0], first, {-300.0 - 30.0 * formed.size(), 0.0, 0.0}));
        }
        form_formation_from_units(sim, formed, {wells[0], std::nullopt}, 1.f, std::nullopt);
        sim.get_units().stage_release_unit(*formed[1]);
        world.commit();
        // Its new leader flies a move that turns the formation.
        {
            unit_order turning;
            turning.type = unit_order_type::move;
            turning.update_recovery_position_when_stopped = true;
            turning.formation_direction = float3{1.f, 0.f, 0.f};
            turning.destination = destination_snapshot{wells[0]->get_id(), std::nullopt};
            formed[0]->get_formation_member().get_formation()->get_leader()->get_orders().add_order(
                turning, add_unit_order_location::back);
        }

        unit* const fleet = world.create_unit("test_fleet", wells[0], first);
        create_unit_params in_fleet = world.make_params("test_ship", {20.0, 0.0, 20.0});
        in_fleet.current_gravity_well = wells[0];
        in_fleet.owner_player = first;
        in_fleet.fleet = fleet;
        world.stage_unit(in_fleet);

        create_unit_params named = world.make_params("test_ship", {-200.0, 0.0, 0.0});
        named.current_gravity_well = wells[0];
        named.owner_player = first;
        named.name = "Vigil";
        named.random_skin_offset = 3;
        named.current_antimatter_percentage = 0.5f;
        world.stage_unit(named);

        create_unit_params arriving = world.make_params("test_ship", {9'000.0, 0.0, 9'000.0});
        arriving.owner_player = second;
        arriving.is_spawned_in_hyperspace = true;
        arriving.hyperspace_destination.target = wells[2];
        world.stage_unit(arriving);

        create_unit_params debris = world.make_params("test_asteroid", {0.0, 50.0, 0.0});
        debris.current_gravity_well = wells[0];
        debris.debris_release_tick = simulation_tick(2'000);
        world.stage_unit(debris);

        create_unit_params builder = world.make_params("test_self_builder", {700.0, 0.0, 0.0});
        builder.current_gravity_well = wells[0];
        builder.owner_player = first;
        builder.build_params.emplace().build_percentage = 0.25f;
        builder.build_params->is_self_building = true;
        world.stage_unit(builder);
        world.commit();

        // The small galaxy with a ship of the first player on its normal
        // lane, heading for b.
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const traveller = world.create_unit("test_ship", galaxy.a, first, {1'000.0, 0.0, 0.0});
        change_unit_gravity_wells_and_phase_lane(sim, *traveller, {nullptr, galaxy.b, galaxy.lane_ab, nullptr}, false);

        unit* const factory = world.create_unit("test_factory", wells[1], second, {5'100.0, 0.0, 100.0});
        // The torpedo chases a ship; the rally point follows another and
        // serves the factory.
        world.create_unit("test_torpedo", wells[1], second, {5'050.0, 10.0, 0.0})
            ->get_torpedo_data()
            ->set_target(sim, chasers[1]);
        unit* const trade_port = world.create_unit("test_trade_port", wells[2], first, {0.0, 0.0, 7'100.0});
        // An asteroid of the free planet.
        unit* const asteroid = world.create_unit("test_asteroid", wells[2], nullptr, {50.0, 0.0, 7'050.0});
        asteroid->get_asteroid_data()->planet_owner = free_planet;
        free_planet->get_planet_data()->asteroids.push_back(asteroid);
        unit* const rally_point = world.create_unit("test_rally_point", wells[0], first, {10.0, 0.0, 10.0});
        rally_point->get_rally_point_data()->set_destination(sim, destination{chasers[0], std::nullopt});
        factory->get_unit_factory()->set_own_rally_point(sim, rally_point);
        unit* const carrier = world.create_unit("test_carrier", wells[0], first, {-100.0, 0.0, -100.0});
        carrier->get_carrier_data()->set_slot_count(1);
        // A launched strikecraft of the carrier, a raider on a special
        // operation and a trade ship of the port on its way.
        create_unit_params fighter = world.make_params("test_strikecraft", {-160.0, 0.0, -100.0});
        fighter.current_gravity_well = wells[0];
        fighter.owner_player = first;
        fighter.owner_carrier = carrier;
        fighter.carrier_slot_index = 0;
        world.stage_unit(fighter);
        create_unit_params raider = world.make_params("test_ship", {-300.0, 0.0, 40.0});
        raider.current_gravity_well = wells[0];
        raider.owner_player = second;
        raider.special_operation_unit_kind_index =
            named_integral<u64>(*test_world_data::get().uniforms().special_operation_unit.find_index("raider"));
        world.stage_unit(raider);
        create_unit_params trader = world.make_params("test_ship", {60.0, 0.0, 7'100.0});
        trader.current_gravity_well = wells[2];
        trader.owner_player = first;
        trader.trade_ship_params = trade_ship_params{trade_port, {}};
        unit* const trade_ship = world.stage_unit(trader);
        trade_ship->get_trade_ship_data()->status = trade_ship_status::travelling_to_destination;
        world.commit();
        // A queue: a ship waiting for supply, and a free one with a destination.
        unit_factory& queue = *factory->get_unit_factory();
        queue.build_unit(sim, second, world.get_unit_definition("test_heavy_ship"), nullptr, false);
        second->buildable_units.build_kind_datas[0].free_unit_count = 1;
        queue.build_unit(sim, second, world.get_unit_definition("test_ship"), nullptr, false);
        queue.get_deliverables().back().destination = destination_snapshot{chasers[1]->get_id(), std::nullopt};
        unit* const agent = world.create_unit("test_buff_agent", wells[1], nullptr, {5'000.0, 0.0, 0.0});
        if (buff* const agent_buff = sim.get_buffs().create_buff(test_world_data::get().buff("test_buff"), *agent))
        {
            // The values it reads: its level, data source and spell power.
            agent_buff->level = 1;
            agent_buff->action_data_source =
                &test_world_data::get().factories().action_data_source.get_definition(resource_id("test_planet_buff"));
            agent_buff->first_spawner_spell_power = 2.5f;
        }
        // Two stabilized wells and the lane between them.
        world.create_unit("test_stabilizer", wells[0], first, {-200.0, 0.0, 0.0});
        world.create_unit("test_stabilizer", wells[2], second, {0.0, 0.0, 7'200.0});
        // The culture of the second well, shared with its players, and what
        // the second player last saw of it.
        {
            gravity_well_data& culture_well = *wells[1]->get_gravity_well_data();
            const simulation_tick now = sim.get_current_tick();
            culture_well.culture_data.player_culture_rates.add_rate(now, second->get_player_index(), 1.5f);
            culture_well.culture_data.player_culture_rates.add_rate(now, npc->get_player_index(), 0.5f);
            culture_well.culture_data.player_culture_resistance_rates.add_rate(now, first->get_player_index(), 0.25f);
            culture_well.culture_data.dominant_player_index = second->get_player_index();
            culture_well.culture_data.dominant_percentage = 0.4f;
            culture_well.share_culture_data_with_players(sim, now, first->get_player_index());
            gravity_well_player_data& seen = *culture_well.get_player_data(first->get_player_index());
            seen.last_detected_data.update(first, *wells[1], seen);
        }
        // Statistics the events would have added to.
        first->statistics.add(player_statistic_type::damage_dealt, 3.5f);
        first->statistics.gross_damage_dealt = 2.f;
        second->statistics.loot_collected_counts = {1, 4};
        // A control group, whose members are linked to their player.
        first->control_groups.apply_change(sim, named_integral<u64>(2), {traveller->get_id(), home->get_id()});
        // Bombings on their way to the home planet: a slow one without a
        // source, which lasts the whole run, and a later repair.
        pending_planet_bombing_manager& bombings = sim.get_pending_planet_bombing_manager();
        bombings.add_pending_planet_bombing(sim, pending_planet_bombing_action::bomb_planet, *home, nullptr, 5.f, 0.5,
                                            600.f, true);
        bombings.add_pending_planet_bombing(sim, pending_planet_bombing_action::restore_planet_health, *home, carrier,
                                            1.f, 300.0, 0.f, false);
        // Loot the trade ship collects.
        create_unit_params loot = world.make_params("test_ship", {90.0, 0.0, 7'100.0});
        loot.current_gravity_well = wells[2];
        loot.loot_params = loot_contents{};
        world.stage_unit(loot);
        world.commit();
        sim.get_units()._loot_units.back()->get_loot_data()->set_collector(trade_ship);
        // A ship marked by the one beside it, which so cannot push it.
        {
            unit* const marked = world.create_unit("test_ship", wells[1], first, {5'000.0, 0.0, 260.0});
            unit* const marker = world.create_unit("test_ship", wells[1], second, {5'004.0, 0.0, 260.0});
            sim.get_buffs()
                .create_buff(test_world_data::get().buff("test_buff"), *marked)
                ->set_first_spawner(first_spawner::make(*marker));
        }
        // A wreck waiting for its debris (at 2.5 s) and its release (at 5 s).
        world.create_unit("test_debris_wreck", wells[0], nullptr, {300.0, 0.0, -300.0})
            ->get_health()
            .try_make_dead(sim, {});
        // A hulk leaving generic pieces of a debris group and loot.
        world.create_unit("test_debris_hulk", wells[0], nullptr, {-300.0, 0.0, -300.0})
            ->get_health()
            .try_make_dead(sim, {});
        // A port whose export points make it a destination, with a trade ship
        // and a factory building its escorts at once.
        escorter->options.set_enabled(player_option::instant_build, true);
        // A trade partner of the first player, which sends its ships there.
        make_player_alliance(sim, *first, *escorter, player_alliance_type::synergy);
        unit* const escorted_port = world.create_unit("test_trade_port", wells[1], escorter, {5'000.0, 0.0, 600.0});
        escorted_port->get_modifiers().set_modifier_values(sim, unit_modifier_type::trade_export_crystal_points,
                                                           {2.f, 0.f});
        world.create_unit("test_factory", wells[1], escorter, {5'000.0, 0.0, 900.0});
        create_unit_params escorted = world.make_params("test_ship", {5'100.0, 0.0, 600.0});
        escorted.current_gravity_well = wells[1];
        escorted.owner_player = escorter;
        escorted.trade_ship_params = trade_ship_params{escorted_port, {}};
        world.stage_unit(escorted);
        world.commit();

        // An NPC holding an auction, which the bid commands below raise and
        // cut, and running events of its own.
        unit* const auction_home = world.place_planet(wells[2], {300.0, 0.0, 7'000.0});
        change_unit_owner_player(sim, *auction_home, auctioneer, false, true, true);
        auctioneer->home_planet.set_home_planet(auction_home);
        auctioneer->npc_state.initial_home_planet = auction_home;
        first->influence.max_influence_points = 50;
        first->influence.current_influence_points = 30;
        npc_auctions_manager& auctions = sim.get_players().get_npc_auctions_manager();
        auctions._all_auction_players = {auctioneer};
        auctions.start_auction(sim, *auctioneer, 0);
    }

    void run_determinism_unit_commands(test_world& world, u32 now)
    {
        simulation& sim = world.sim;
        const std::vector<velk::player*>& players = sim.get_players().get_playable_players();
        if (players.size() < 2 || sim.get_units()._gravity_wells.empty())
        {
            return;
        }
        std::vector<entity_id> own_ships[2];
        for (const unit* ship : determinism_harness_detail::get_living_ships(world))
        {
            for (std::size_t i = 0; i < 2; ++i)
            {
                if (ship->get_owner_player() == players[i])
                {
                    own_ships[i].push_back(ship->get_id());
                }
            }
        }
        std::vector<entity_id> carriers;
        for (const unit* each : sim.get_units()._carriers)
        {
            carriers.push_back(each->get_id());
        }
        const player_index first = players[0]->get_player_index();
        const player_index second = players[1]->get_player_index();

        // Attacks drawn from the random stream, moves with an offset,
        // turns and mode changes.
        attack_command attack;
        attack.attacker_ids = own_ships[0];
        attack.target_ids = own_ships[1];
        attack.execute(sim, first);
        move_command move;
        move.mover_ids = own_ships[1];
        move.target_id = sim.get_units()._gravity_wells[(now / 30) % sim.get_units()._gravity_wells.size()]->get_id();
        move.target_offset = galaxy_offset{galaxy_offset_space::global, {static_cast<f32>(now), 0.f, 10.f}};
        move.is_queued = (now / 30) % 2 == 1;
        move.execute(sim, second);
        rotate_command rotate;
        rotate.unit_ids = own_ships[0];
        rotate.forward = {static_cast<f32>(now % 7) - 3.f, 1.f, 1.f};
        rotate.execute(sim, first);
        change_unit_ai_auto_order_mode_command mode;
        mode.unit_ids = own_ships[1];
        mode.execute(sim, second);

        // Production: builds at the first player's planet, squadrons, the
        // plate's spin.
        std::vector<entity_id> planets;
        for (const unit* each : sim.get_units()._planets)
        {
            planets.push_back(each->get_id());
        }
        build_unit_command build;
        build.factory_ids = planets;
        build.unit_definition_index = world.get_unit_definition("test_ship").get_index();
        build.offset = now;
        build.count = 2;
        build.execute(sim, first);
        change_carrier_strikecraft_count_command squadrons;
        squadrons.carrier_ids = carriers;
        squadrons.slot_index = named_integral<u32>(0);
        squadrons.delta = (now / 30) % 3 == 2 ? -1 : 1;
        squadrons.execute(sim, first);
        build_structure_command structure;
        structure.structure_definition.set_id(resource_id("test_structure_factory"));
        structure.planet_id = planets.empty() ? entity_id() : planets.front();
        structure.use_anchor_structure = true;
        structure.count = 1;
        structure.execute(sim, first);
        // The newest structure of the queue jumps to its front.
        if (!planets.empty())
        {
            const unit* const home = sim.get_units().find_unit(planets.front());
            if (home != nullptr && !home->get_planet_data()->structures.empty())
            {
                move_build_structure_command move;
                move.structure_id = home->get_planet_data()->structures.back()->get_id();
                move.to_index = 0;
                move.execute(sim, first);
            }
        }
        set_planet_structure_plate_spin_command spin;
        spin.planet_id = planets.empty() ? entity_id() : planets.front();
        spin.destination_spin = static_cast<f32>(now) * 0.1f;
        spin.execute(sim, first);
        // Track upgrades: surveying (its rewards draw from the stream) and
        // defense queued, the newest moved to the front.
        for (const planet_track_type track : {planet_track_type::surveying, planet_track_type::defense})
        {
            upgrade_planet_track_command upgrade;
            upgrade.planet_id = spin.planet_id;
            upgrade.track_type = track;
            upgrade.execute(sim, first);
        }
        move_upgrade_planet_track_command move_upgrade;
        move_upgrade.planet_id = spin.planet_id;
        move_upgrade.from_upgrade_index = 1;
        move_upgrade.to_upgrade_index = 0;
        move_upgrade.execute(sim, first);
    }

    void run_determinism_commands(test_world& world, simulation_tick tick)
    {
        using determinism_harness_detail::get_living_ships;
        simulation& sim = world.sim;
        const u32 now = tick.value();
        const std::vector<unit*>& wells = sim.get_units()._gravity_wells;
        const std::vector<velk::player*>& players = sim.get_players().get_playable_players();
        if (now % 25 == 0 && !wells.empty() && !players.empty())
        {
            // A new ship at a place drawn from the simulation's stream.
            random_stream& stream = sim.get_random_stream();
            const u64 well_index = stream.next_integer(0, wells.size() - 1);
            const f64 offset = stream.next_double(-500.0, 500.0);
            create_unit_params params = world.make_params("test_ship", wells[well_index]->get_position() +
                                                                           float3{static_cast<f32>(offset), 0.f, 0.f});
            params.current_gravity_well = wells[well_index];
            params.owner_player = players[(now / 25) % players.size()];
            params.current_antimatter_percentage = 0.25f;
            world.stage_unit(params);
        }
        if (now % 40 == 0)
        {
            for (unit* ship : get_living_ships(world))
            {
                if (unit_antimatter* antimatter = ship->get_antimatter())
                {
                    antimatter->set_current_antimatter(antimatter->get_current_antimatter() * 0.5f);
                    break;
                }
            }
        }
        if (now % 70 == 0)
        {
            queue_dead_ships(world, 1);
        }
        if (now == 150)
        {
            // New lanes between every two wells not joined yet, found in
            // parallel from both ends and made in id order.
            const auto is_new = [](const unit& source, const unit& candidate) {
                if (&source == &candidate)
                {
                    return false;
                }
                for (const unit* lane : source.get_gravity_well_data()->get_all_phase_lanes())
                {
                    const phase_lane_data& data = *lane->get_phase_lane_data();
                    if (data.get_gravity_well_a() == &candidate || data.get_gravity_well_b() == &candidate)
                    {
                        return false;
                    }
                }
                return true;
            };
            create_new_phase_lanes(sim, find_new_phase_lane_pairs(sim, wells, wells, is_new));
        }
        if (now % 30 == 0 && !players.empty())
        {
            // Commands that change the players' own state: assets and
            // exotics given, trade export points moved back and forth.
            debug_action_command gift;
            gift.action = (now / 30) % 2 == 0 ? debug_action::give_exotics : debug_action::give_assets;
            gift.player_index = players.front()->get_player_index();
            gift.asset_values = {12.5f, 0.f, 3.f};
            gift.execute(sim, players.front()->get_player_index());
            change_trade_export_points_command trade;
            trade.asset_type = asset_type::crystal;
            trade.delta = (now / 30) % 3 == 2 ? -2 : 3;
            trade.execute(sim, players.back()->get_player_index());
            // Research tiers acquired, and now and then one of them stopped.
            start_acquire_research_tier_command acquiring;
            acquiring.domain = research_domain::military;
            acquiring.tier = named_integral<i32>(static_cast<i32>((now / 30) % 3));
            acquiring.execute(sim, players.front()->get_player_index());
            // A research subject started (paid when the gifts cover it) and
            // now and then stopped with a refund.
            if (!players.front()->research_subjects.empty())
            {
                const entity_id subject = players.front()->research_subjects.front()->get_id();
                if ((now / 30) % 3 == 2)
                {
                    stop_research_command stopping;
                    stopping.research_subject_id = subject;
                    stopping.execute(sim, players.front()->get_player_index());
                }
                else
                {
                    start_research_command starting;
                    starting.research_subject_id = subject;
                    starting.execute(sim, players.front()->get_player_index());
                }
            }
            if ((now / 30) % 4 == 3)
            {
                stop_acquire_research_tier_command stopping;
                stopping.domain = research_domain::military;
                stopping.tier = named_integral<i32>(1);
                stopping.execute(sim, players.front()->get_player_index());
            }
        }
        if (now % 30 == 15 && !players.empty())
        {
            // The exotic queue reordered, and its middle entry stopped once.
            move_build_exotic_command moving;
            moving.deliverable_id = named_integral<u32>((now / 30) % 3);
            moving.to_index = (now / 30) % 2;
            moving.execute(sim, players.front()->get_player_index());
            if (now == 135)
            {
                stop_build_exotic_command stopping;
                stopping.deliverable_id = named_integral<u32>(1);
                stopping.execute(sim, players.front()->get_player_index());
            }
        }
        if (now % 40 == 30 && players.size() >= 2)
        {
            // An offer of synergy for a credit, pending until the next expiry pass.
            update_alliance_offer_command offering;
            offering.offer = *sim.get_players().get_alliance_offer_manager().find_record(
                players.front()->get_player_index(), players.back()->get_player_index());
            offering.offer.exists = true;
            find_offer_party(offering.offer, players.front()->get_player_index())->assets.credits = 1.f;
            offering.offer.alliances[2] = true;
            offering.execute(sim, players.front()->get_player_index());
        }
        if (now % 40 == 20 && players.size() >= 2)
        {
            break_alliance_command breaking;
            breaking.other_player_index = players.front()->get_player_index();
            breaking.execute(sim, players.back()->get_player_index());
        }
        if (now % 30 == 10)
        {
            run_determinism_unit_commands(world, now);
        }
        if (now % 45 == 15 && !players.empty())
        {
            // The first ship with abilities: auto-cast toggled, now and then
            // levelled up (a point) and its ability raised.
            for (unit* each : sim.get_units().get_all_units())
            {
                if (each->get_abilities().get_abilities().empty() || each->get_owner_player() != players.front())
                {
                    continue;
                }
                toggle_is_ability_auto_cast_enabled_command toggling;
                toggling.unit_ids = {each->get_id()};
                toggling.ability_index = named_integral<u8>(0);
                toggling.execute(sim, players.front()->get_player_index());
                if ((now / 45) % 2 == 1)
                {
                    debug_action_command level_up;
                    level_up.action = debug_action::level_up_units;
                    level_up.unit_ids = {each->get_id()};
                    level_up.execute(sim, players.front()->get_player_index());
                    increase_ability_level_command raising;
                    raising.ability_owner_id = each->get_id();
                    raising.ability_index = named_integral<u8>(0);
                    raising.execute(sim, players.front()->get_player_index());
                }
                break;
            }
        }
        if (now % 60 == 25 && !players.empty())
        {
            // A break request toggled on and off; the NPC revealed once.
            toggle_break_npc_alliance_command requesting;
            requesting.npc_player_index = player_index(10);
            requesting.execute(sim, players.front()->get_player_index());
            reveal_npc_command revealing;
            revealing.npc_player_index = player_index(10);
            revealing.execute(sim, players.front()->get_player_index());
            increase_npc_reputation_level_command raising;
            raising.npc_player_index = player_index(10);
            raising.execute(sim, players.front()->get_player_index());
            use_npc_reputation_reward_command using_reward;
            using_reward.npc_player_index = player_index(10);
            using_reward.execute(sim, players.back()->get_player_index());
        }
        if (now % 40 == 15 && !players.empty())
        {
            // Bids raised and cut in the auctioneer's auction.
            change_npc_auction_influence_points_bid_command bidding;
            bidding.npc_player_index = player_index(11);
            bidding.delta = (now / 40) % 3 == 2 ? -2 : 3;
            bidding.execute(sim, players.front()->get_player_index());
        }
        if (now % 60 == 35 && !players.empty())
        {
            // Trades at the NPC's markets, the metal one exclusive at first.
            buy_npc_market_asset_command buying;
            buying.asset_type = asset_type::metal;
            buying.asset_amount = 3.f;
            buying.execute(sim, players.front()->get_player_index());
            sell_npc_market_asset_command selling;
            selling.asset_type = asset_type::crystal;
            selling.asset_amount = 0.5f;
            selling.execute(sim, players.front()->get_player_index());
            sell_npc_market_exotic_command selling_exotic;
            selling_exotic.exotic_type_index = exotic_type_index(0);
            selling_exotic.execute(sim, players.front()->get_player_index());
        }
        if (now % 50 == 5 && !players.empty())
        {
            increase_player_unity_ability_level_command buying;
            buying.ability_index = named_integral<u8>(static_cast<u8>((now / 50) % 2));
            buying.execute(sim, players.back()->get_player_index());
            toggle_is_player_automation_feature_enabled_command toggling;
            toggling.feature = static_cast<player_automation_feature>((now / 50) % 6);
            toggling.execute(sim, players.front()->get_player_index());
        }
    }

    void run_determinism_ticks(test_world& world, u32 count)
    {
        for (u32 i = 0; i < count; ++i)
        {
            world.run_tick([&world](simulation_tick tick) { run_determinism_commands(world, tick); });
        }
    }

    determinism_run run_determinism_world(u32 thread_count, u32 count)
    {
        determinism_run run;
        const auto run_world = [&run, thread_count, count] {
            test_world world;
            populate_determinism_world(world);
            for (u32 i = 0; i < count; ++i)
            {
                // The switches are options themselves, in the checksum and
                // the state: every run is measured with them all on, so that
                // only what the phases did is compared.
                world.set_parallel(thread_count != 0);
                run_determinism_ticks(world, 1);
                world.set_parallel(true);
                run.checksums.push_back(world.sim.make_checksum(simulation_checksum_quality::full, nullptr));
            }
            run.state_data = write_state_data(world);
        };
        if (thread_count == 0)
        {
            run_world();
        }
        else
        {
            tbb::task_arena arena(static_cast<int>(thread_count));
            arena.execute(run_world);
        }
        return run;
    }

    void queue_dead_ships(test_world& world, u32 count)
    {
        std::vector<unit*> ships = determinism_harness_detail::get_living_ships(world);
        for (u32 i = 0; i < count && i < ships.size(); ++i)
        {
            // Queued for its release by the death.
            ships[i]->get_health().try_make_dead(world.sim, {});
        }
    }

    std::vector<std::string> find_simulation_differences(const simulation& a, const simulation& b)
    {
        using namespace determinism_harness_detail;
        std::vector<std::string> differences;
        for (const simulation_checksum_quality quality :
             {simulation_checksum_quality::none, simulation_checksum_quality::minimal,
              simulation_checksum_quality::full, simulation_checksum_quality::full_without_physics_goal})
        {
            const simulation_checksum checksum_a = a.make_checksum(quality, nullptr);
            const simulation_checksum checksum_b = b.make_checksum(quality, nullptr);
            if (checksum_a != checksum_b)
            {
                differences.push_back(fmt::format("checksum at {}: {} != {}", to_string(quality),
                                                  checksum_a.to_string(), checksum_b.to_string()));
            }
            add_difference(differences, fmt::format("unit snapshot at {}", to_string(quality)),
                           a.make_unit_physics_checksums(quality).entries,
                           b.make_unit_physics_checksums(quality).entries);
        }
        const auto lists_a = get_unit_lists(a.get_units());
        const auto lists_b = get_unit_lists(b.get_units());
        for (std::size_t i = 0; i < lists_a.size(); ++i)
        {
            add_difference(differences, lists_a[i].first, lists_a[i].second, lists_b[i].second);
        }
        const auto buckets_a = get_unit_buckets(a.get_units());
        const auto buckets_b = get_unit_buckets(b.get_units());
        for (std::size_t i = 0; i < buckets_a.size(); ++i)
        {
            add_difference(differences, buckets_a[i].first, buckets_a[i].second, buckets_b[i].second);
        }
        add_difference(differences, "debris_units_to_release", get_queue_ids(a.get_units()._debris_units_to_release),
                       get_queue_ids(b.get_units()._debris_units_to_release));
        add_difference(differences, "dead_units_to_release", get_ids(a.get_units()._dead_units_to_release),
                       get_ids(b.get_units()._dead_units_to_release));
        const auto player_ids = [](const std::vector<velk::player*>& players) {
            std::vector<u32> ids;
            for (const velk::player* each : players)
            {
                ids.push_back(each->get_id().raw_value());
            }
            return ids;
        };
        add_difference(differences, "playable_players", player_ids(a.get_players().get_playable_players()),
                       player_ids(b.get_players().get_playable_players()));
        add_difference(differences, "npc_players", player_ids(a.get_players().get_npc_players()),
                       player_ids(b.get_players().get_npc_players()));
        for (const npc_market_type market : {npc_market_type::metal, npc_market_type::crystal, npc_market_type::exotic})
        {
            const auto market_npc_ids = [&](const simulation& each) {
                const velk::player* npc = each.get_players().get_market_npc_player(market);
                return npc == nullptr ? std::vector<u32>{} : std::vector<u32>{npc->get_id().raw_value()};
            };
            add_difference(differences, fmt::format("market npc {}", static_cast<u32>(market)), market_npc_ids(a),
                           market_npc_ids(b));
        }
        for (std::size_t i = 0;
             i < a.get_players().get_all_players().size() && i < b.get_players().get_all_players().size(); ++i)
        {
            add_difference(differences, fmt::format("units of player {}", i),
                           get_ids(a.get_players().get_all_players()[i]->units.get_all_units()),
                           get_ids(b.get_players().get_all_players()[i]->units.get_all_units()));
        }
        return differences;
    }

    std::vector<u8> write_state_data(test_world& world)
    {
        const simulation_state_data state = make_simulation_state_data(test_world_data::get().factories(), world.sim);
        return std::vector<u8>(state.data.get(), state.data.get() + state.size);
    }

    bool read_state_data(test_world& world, const std::vector<u8>& data, std::string* error)
    {
        return load_simulation_state_data(test_world_data::get().factories(), data, world.sim, error);
    }

    std::string write_state_json(test_world& world)
    {
        memory_stream stream(4096);
        {
            json_writer writer(stream, "simulation", simulation_serialization_version);
            write_simulation_state(test_world_data::get().factories(), writer, world.sim);
        }
        const byte_vector& bytes = *stream.get_write_buffer();
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    bool read_state_json(test_world& world, const std::string& text, std::string* error)
    {
        const bool report_unused_keys = true;
        json_reader reader(text, "simulation", report_unused_keys);
        reader.set_log_errors_only(true);
        const bool is_read = determinism_harness_detail::read_into_world(world, reader, error);
        // The JSON reader keeps its own messages with their key paths.
        if (reader.get_error_count() != 0 && error != nullptr)
        {
            *error = fmt::format("{} ({})", reader.get_errors().front(), *error);
        }
        return is_read;
    }

    std::vector<u8> write_state_binary(test_world& world)
    {
        memory_stream stream(4096);
        {
            binary_stream_writer writer(stream, "simulation", simulation_serialization_version);
            write_simulation_state(test_world_data::get().factories(), writer, world.sim);
        }
        const byte_vector& bytes = *stream.get_write_buffer();
        return std::vector<u8>(bytes.data(), bytes.data() + bytes.size());
    }

    bool read_state_binary(test_world& world, const std::vector<u8>& bytes, std::string* error)
    {
        auto copy = std::make_unique<u8[]>(bytes.size());
        if (!bytes.empty())
        {
            std::memcpy(copy.get(), bytes.data(), bytes.size());
        }
        memory_stream stream(std::move(copy), bytes.size());
        binary_stream_reader reader(stream, "simulation", true);
        return determinism_harness_detail::read_into_world(world, reader, error);
    }
} // namespace velk::testing
