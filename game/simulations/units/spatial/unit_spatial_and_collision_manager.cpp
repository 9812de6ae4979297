#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"

#include "engine/debugging/profile_zone.h"
#include "engine/utility/assert.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/buffs/unit_buffs_displacement.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"
#include "game/simulations/units/unit.h"

#include <tbb/concurrent_vector.h>
#include <tbb/parallel_invoke.h>
#include <tbb/parallel_sort.h>

namespace velk
{
    struct unit_spatial_and_collision_manager::displacement_list
    {
        tbb::concurrent_vector<collision_displacement> displacements;
    };

    unit_spatial_and_collision_manager::unit_spatial_and_collision_manager()
        : _collision_displacements(std::make_unique<displacement_list>())
    {
    }

    unit_spatial_and_collision_manager::~unit_spatial_and_collision_manager() = default;

    void unit_spatial_and_collision_manager::add_collision_displacement(const collision_displacement& displacement)
    {
        VELK_ASSERT(displacement.displacer_unit != displacement.displaced_unit);
        _collision_displacements->displacements.push_back(displacement);
    }

    std::vector<collision_displacement> unit_spatial_and_collision_manager::get_collision_displacements() const
    {
        return {_collision_displacements->displacements.begin(), _collision_displacements->displacements.end()};
    }

    namespace unit_spatial_and_collision_manager_detail
    {
        // The owner's buffs hear of a collision with the other unit; true when
        // they keep the owner from being pushed by it. Only active buffs run
        // the trigger; the actions it runs come with the buffs.
        bool do_buffs_block_collision_displacement(simulation& simulation, unit& owner, unit& other)
        {
            run_unit_buff_trigger(simulation, owner, "on_current_spawner_collision_detected", false);
            return do_buffs_keep_apart_from_first_spawner(owner.get_buffs(), other, simulation.get_current_time());
        }
    } // namespace unit_spatial_and_collision_manager_detail

    void unit_spatial_and_collision_manager::process_collision_displacements(simulation& simulation)
    {
        const profile_zone zone("process_collision_displacements");
        tbb::concurrent_vector<collision_displacement>& displacements = _collision_displacements->displacements;
        {
            const profile_zone sort_zone("sort_displacements");
            // A unit pair is proposed once per tick, so the order is total.
            tbb::parallel_sort(displacements.begin(), displacements.end(),
                               [](const collision_displacement& a, const collision_displacement& b) {
                                   if (a.displacer_unit->get_id() != b.displacer_unit->get_id())
                                   {
                                       return a.displacer_unit->get_id() < b.displacer_unit->get_id();
                                   }
                                   return a.displaced_unit->get_id() < b.displaced_unit->get_id();
                               });
        }
        for (const collision_displacement& each : displacements)
        {
            bool is_blocked = false;
            {
                const profile_zone hook_zone("on_current_spawner_collision_detected");
                is_blocked = unit_spatial_and_collision_manager_detail::do_buffs_block_collision_displacement(
                    simulation, *each.displaced_unit, *each.displacer_unit);
                unit_spatial_and_collision_manager_detail::do_buffs_block_collision_displacement(
                    simulation, *each.displacer_unit, *each.displaced_unit);
            }
            if (is_blocked)
            {
                continue;
            }
            const profile_zone add_zone("add_collision_displacement");
            unit& displaced = *each.displaced_unit;
            unit_physics_data* data = displaced.get_physics_data_handle().try_get_ptr();
            if (data == nullptr)
            {
                continue;
            }
            data->collision_displacement = data->collision_displacement + each.displacement;
            const unit* const well = displaced.is_gravity_well() ? &displaced : displaced.get_current_gravity_well();
            if (well != nullptr)
            {
                // A go-to goal that the push keeps from its point gives up.
                const float3 goal_in_well = (data->goal.goal_destination_position - well->get_position()).to_float3();
                data->goal.update_blocked_by_collision(displaced.get_position(), each.displacer_unit->get_position(),
                                                       each.displacement, goal_in_well,
                                                       displaced.get_spatial_data().spatial_sphere,
                                                       each.displacer_unit->get_spatial_data().spatial_sphere);
            }
        }
        displacements.clear();
    }

    namespace unit_spatial_and_collision_manager_detail
    {
        // A pass over a well's units inside the locked phase: nested
        // automatic chunks (no lock of its own) or the whole list at once.
        void run_well_unit_pass(u64 count, bool is_parallel, const char* parallel_zone, const char* serial_zone,
                                const char* chunk_zone, const simulation_parallel_body& body)
        {
            if (is_parallel)
            {
                const profile_zone zone(parallel_zone);
                run_parallel_chunks(count, simulation_partitioner::automatic, chunk_zone, body);
            }
            else
            {
                const profile_zone zone(serial_zone);
                body(0, count);
            }
        }
    } // namespace unit_spatial_and_collision_manager_detail

    void update_all_units_collision(unit_spatial_and_collision_manager& manager, const std::vector<unit*>& units,
                                    bool is_parallel)
    {
        // Each unit proposes pushes for the units the sweep listed for it.
        unit_spatial_and_collision_manager_detail::run_well_unit_pass(
            units.size(), is_parallel, "update_all_units_collision_parallel", "update_all_units_collision_serial",
            "try_add_collision_displacements", [&manager, &units](u64 begin, u64 end) {
                for (u64 i = begin; i < end; ++i)
                {
                    unit& displacer = *units[i];
                    VELK_ASSERT(displacer.get_spatial_data().is_valid);
                    for (unit* displaced : displacer.get_spatial_data().get_potential_units_to_displace())
                    {
                        collide(manager, displacer, *displaced);
                    }
                }
            });
    }

    namespace unit_spatial_and_collision_manager_detail
    {
        // Below this many units a half of the tree is summed on the calling
        // thread; the tree, and so every bit of the sum, stays the same.
        constexpr u64 spatial_sum_parallel_min_count = 1024;

        struct plane_sum
        {
            f64 x = 0.0;
            f64 y = 0.0;
        };

        template <typename Term>
        plane_sum sum_midpoint_tree(const std::vector<unit*>& units, u64 begin, u64 end, bool is_parallel,
                                    const Term& term)
        {
            const u64 count = end - begin;
            if (count == 1)
            {
                return term(*units[begin]);
            }
            const u64 middle = begin + count / 2;
            plane_sum left;
            plane_sum right;
            if (is_parallel && count >= spatial_sum_parallel_min_count)
            {
                tbb::parallel_invoke([&] { left = sum_midpoint_tree(units, begin, middle, is_parallel, term); },
                                     [&] { right = sum_midpoint_tree(units, middle, end, is_parallel, term); });
            }
            else
            {
                left = sum_midpoint_tree(units, begin, middle, is_parallel, term);
                right = sum_midpoint_tree(units, middle, end, is_parallel, term);
            }
            return {left.x + right.x, left.y + right.y};
        }
    } // namespace unit_spatial_and_collision_manager_detail

    spatial_sample_variance compute_spatial_sample_variance(const std::vector<unit*>& units, bool is_parallel)
    {
        using unit_spatial_and_collision_manager_detail::plane_sum;
        using unit_spatial_and_collision_manager_detail::sum_midpoint_tree;
        const u64 count = units.size();
        if (count < 2)
        {
            return {};
        }
        const auto n = static_cast<f64>(count);
        const plane_sum sum = [&] {
            const profile_zone zone(is_parallel ? "update_sample_mean_sum_parallel" : "update_sample_mean_sum_serial");
            return sum_midpoint_tree(units, 0, count, is_parallel, [](const unit& each) {
                const double3& position = each.get_position();
                return plane_sum{position.x, position.z};
            });
        }();
        const plane_sum mean = {sum.x / n, sum.y / n};
        const plane_sum squares = [&] {
            const profile_zone zone(is_parallel ? "update_sum_of_squares_sum_parallel"
                                                : "update_sum_of_squares_sum_serial");
            return sum_midpoint_tree(units, 0, count, is_parallel, [&mean](const unit& each) {
                const double3& position = each.get_position();
                const f64 dx = position.x - mean.x;
                const f64 dy = position.z - mean.y;
                return plane_sum{dx * dx, dy * dy};
            });
        }();
        const spatial_sample_variance variance = {squares.x / (n - 1.0), squares.y / (n - 1.0)};
        VELK_ASSERT(variance.x >= 0.0);
        VELK_ASSERT(variance.y >= 0.0);
        return variance;
    }

    u32 choose_sweep_axis(const spatial_sample_variance& variance)
    {
        return variance.y > variance.x ? 2 : 0;
    }
} // namespace velk
