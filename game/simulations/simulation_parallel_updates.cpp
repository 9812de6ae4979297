#include "engine/debugging/profile_zone.h"
#include "engine/math/float3x3.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_counter_sample.h"
#include "game/simulations/simulation_gravity_well_passes.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/simulation_passes.h"
#include "game/simulations/simulation_weapon_firing.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"

#include <algorithm>
#include <mutex>

namespace velk
{
    namespace simulation_parallel_updates_detail
    {
        constexpr simulation_pass_shape unit_orders_pass_shape = {
            "update_unit_orders_parallel", "update_unit_orders_serial", "update_orders_any_thread",
            simulation_partitioner::static_chunks};
        constexpr simulation_pass_shape unit_move_pass_shape = {"update_move_segments_parallel",
                                                                "update_move_segments_serial", "update_move",
                                                                simulation_partitioner::static_chunks};
        constexpr simulation_pass_shape unit_ai_pass_shape = {"update_unit_ai_parallel",
                                                              "update_unit_ai_parallel_serial", "update_unit_ai",
                                                              simulation_partitioner::static_chunks};
        constexpr simulation_pass_shape weapons_pass_shape = {"update_weapons_parallel", "update_weapons_serial",
                                                              "update_weapon", simulation_partitioner::automatic};
        constexpr simulation_pass_shape formations_pass_shape = {"update_formations_parallel",
                                                                 "update_formations_serial", "update_formations",
                                                                 simulation_partitioner::automatic};
    } // namespace simulation_parallel_updates_detail

    void simulation::update_unit_move()
    {
        const simulation_counter_sample sample(get_counter(counter::update_unit_move));
        const profile_zone zone("update_unit_move");
        const std::vector<unit*>& bucket =
            _units._unit_move_update_buckets.get_bucket_for_tick(_time.get_current_tick());
        const f32 dt = _units._unit_move_update_buckets.get_update_interval_seconds();
        run_simulation_pass(*this, simulation_parallel_updates_detail::unit_move_pass_shape,
                            _options.is_parallel_unit_move_enabled, bucket,
                            [this, dt](unit* each) { each->get_move().update_move_segments(*this, dt); });
        const profile_zone commits_zone("unit_move_commits");
        for (unit* each : bucket)
        {
            unit_move& move = each->get_move();
            if (!move.has_pending_commit())
            {
                continue;
            }
            move.set_has_pending_commit(false);
            move.sync_with_formation_leader(*this);
            move.commit_gravity_well_and_phase_lane_change(*this);
        }
        _units.get_unit_link_change_manager().commit_changes();
    }

    void simulation::update_unit_ai()
    {
        const simulation_counter_sample sample(get_counter(counter::update_unit_ai));
        const profile_zone zone("update_unit_ai");
        const std::vector<unit*>& bucket = _units._unit_ai_update_buckets.get_bucket_for_tick(_time.get_current_tick());
        run_simulation_pass(*this, simulation_parallel_updates_detail::unit_ai_pass_shape,
                            _options.is_parallel_unit_ai_enabled, bucket,
                            [this](unit* each) { each->get_ai().update(*this); });
    }

    void simulation::update_unit_orders()
    {
        const simulation_counter_sample sample(get_counter(counter::update_unit_orders));
        const profile_zone zone("update_unit_orders");
        const f32 dt = _time_constants.unit_orders_update_interval.get_seconds();
        const std::vector<unit*>& units = _units.get_all_units();
        run_simulation_pass(*this, simulation_parallel_updates_detail::unit_orders_pass_shape,
                            _options.is_parallel_unit_orders_enabled, units,
                            [this, dt](unit* each) { each->get_orders().update(*this, dt); });
        {
            const profile_zone commit_zone("commit_staged_orders");
            _units.get_orders().commit_staged_orders(*this);
        }
        const profile_zone cache_zone("update_cached_thread_safe_info");
        for (unit* each : units)
        {
            each->get_orders().update_cached_thread_safe_info();
        }
    }

    void simulation::update_unit_physics()
    {
        const simulation_counter_sample sample(get_counter(counter::update_unit_physics));
        const f32 dt = _time_constants.unit_physics_update_interval.get_seconds();
        const std::vector<unit*>& gravity_wells = _units._gravity_wells;
        if (_options.get(simulation_bool_option::can_gravity_wells_move))
        {
            {
                const profile_zone zone("update_gravity_well_displacements");
                for (unit* each : gravity_wells)
                {
                    gravity_well_data& data = *each->get_gravity_well_data();
                    if (data.get_orbit_parent() == nullptr)
                    {
                        continue;
                    }
                    const float3 displacement = data.predict_next_gravity_well_displacement(dt);
                    const profile_zone recursive_zone("update_gravity_well_displacements_recursive");
                    data.add_displacement_with_children(displacement);
                }
            }
            if (!_is_mock_simulation)
            {
                const profile_zone zone("accumulate_unit_gravity_well_displacment");
                run_parallel_section(*this, gravity_wells.size(), simulation_partitioner::automatic,
                                     "add_gravity_well_displacments_to_units", [&gravity_wells](u64 begin, u64 end) {
                                         for (u64 i = begin; i < end; ++i)
                                         {
                                             add_gravity_well_displacement_to_units(*gravity_wells[i]);
                                         }
                                     });
            }
        }
        {
            const profile_zone zone("process_without_physics_units");
            const std::vector<unit*>& units = _units._units_without_physics_and_not_attached;
            run_parallel_section(*this, units.size(), simulation_partitioner::automatic,
                                 "update_process_without_physics_units_block", [&units, dt](u64 begin, u64 end) {
                                     for (u64 i = begin; i < end; ++i)
                                     {
                                         units[i]->update_asteroid_transforms(dt);
                                     }
                                 });
        }
        {
            const profile_zone zone("process_rotation_of_child_fixtures");
            run_parallel_section(*this, gravity_wells.size(), simulation_partitioner::automatic, nullptr,
                                 [this, &gravity_wells, dt](u64 begin, u64 end) {
                                     process_rotation_of_child_fixtures_block(dt, gravity_wells, begin, end);
                                 });
        }
        if (_is_mock_simulation)
        {
            return;
        }
        const profile_zone zone("update_unit_physics");
        _unit_physics_data_manager.update_physics_data(*this, _time.get_current_tick(), dt);
        for (unit* fleet : _units._fleets)
        {
            fleet_data& data = *fleet->get_fleet_data();
            unit* const leader = data.get_leader();
            if (leader == nullptr)
            {
                continue;
            }
            if (data.is_waiting())
            {
                if (!leader->get_orders().is_holding_fleet(*fleet))
                {
                    data.set_is_waiting(false);
                }
            }
            else
            {
                fleet->set_physics_state(leader->get_physics_state());
            }
            data.update();
        }
    }

    void simulation::process_rotation_of_child_fixtures_block(f32 dt, const std::vector<unit*>& gravity_wells,
                                                              u64 begin, u64 end)
    {
        const profile_zone zone("process_rotation_of_child_fixtures_block");
        for (u64 i = begin; i < end; ++i)
        {
            const gravity_well_data* well = gravity_wells[i]->get_gravity_well_data();
            VELK_ASSERT(well != nullptr);
            if (well == nullptr)
            {
                continue;
            }
            for (unit* fixture : well->get_fixtures())
            {
                const gravity_well_fixture_data* data = fixture->get_gravity_well_fixture_data();
                VELK_ASSERT(data != nullptr);
                if (data == nullptr)
                {
                    continue;
                }
                f32 angle = dt * data->axis_rotation_speed;
                if (!data->axis_rotation_direction_is_clockwise)
                {
                    angle = -angle;
                }
                const float3x3 rotation = float3x3::make_rotation_axis_angle(data->_rotation_axis, angle);
                unit_tick_transforms& transforms = fixture->get_tick_transforms();
                transforms.previous_basis.basis = transforms.basis.basis;
                transforms.basis.basis = (transforms.basis.basis * rotation).orthonormalize();
            }
        }
    }

    void simulation::update_gravity_well_datas()
    {
        const simulation_counter_sample sample(get_counter(counter::update_gravity_wells));
        const profile_zone zone("update_gravity_well_datas");
        const f32 dt = _time_constants.gravity_well_data_update_interval.get_seconds();
        const std::vector<unit*>& gravity_wells = _units._gravity_wells;
        run_parallel_section(*this, gravity_wells.size(), simulation_partitioner::automatic, "update_gravity_well_data",
                             [this, &gravity_wells, dt](u64 begin, u64 end) {
                                 for (u64 i = begin; i < end; ++i)
                                 {
                                     gravity_wells[i]->get_gravity_well_data()->update_player_datas(*this, dt);
                                 }
                             });
    }

    void simulation::update_player_ai()
    {
        const profile_zone zone("update_player_ai");
        const std::vector<player*>& bucket =
            _players.get_ai_update_buckets().get_bucket_for_tick(_time.get_current_tick());
        run_player_ai_passes(
            *this, _options.is_parallel_player_ai_enabled, bucket,
            [this](player& each) { return each.ai.update_pass_0(*this); },
            [this](player& each) { each.ai.update_pass_1(*this); });
    }

    void simulation::update_weapons()
    {
        const simulation_counter_sample sample(get_counter(counter::update_weapons));
        const profile_zone zone("update_weapons");
        const std::vector<weapon*>& bucket = _weapon_update_buckets.get_bucket_for_tick(_time.get_current_tick());
        const f32 dt = _weapon_update_buckets.get_update_interval_seconds();
        run_simulation_pass(*this, simulation_parallel_updates_detail::weapons_pass_shape,
                            _options.is_parallel_weapons_enabled, bucket,
                            [this, dt](weapon* each) { each->update(*this, dt); });
        const profile_zone firing_zone("update_weapon_firing");
        const f64 now = _time.get_current_time();
        for (weapon* each : bucket)
        {
            fire_due_weapon_requests(*each, now, _units, [this, each](unit& target, f32 distance) {
                each->fire_at(*this, target, distance);
            });
        }
    }

    void simulation::update_formations()
    {
        const profile_zone zone("update_formations");
        const std::vector<formation*>& bucket =
            _units.get_formations().get_update_buckets().get_bucket_for_tick(_time.get_current_tick());
        run_simulation_pass(*this, simulation_parallel_updates_detail::formations_pass_shape,
                            _options.is_parallel_formations_enabled, bucket,
                            [this](formation* each) { each->update(*this); });
    }
} // namespace velk
