#include "game/simulations/units/spatial/unit_spatial_functions.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/intersections.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/core/box_sphere_separation.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/orders/unit_order.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace unit_spatial_functions_detail
    {
        f32 get_linear_speed(const unit& each)
        {
            const unit_physics_data* physics = each.get_physics_data_handle().try_get_ptr();
            return physics != nullptr ? physics->rigid_body.linear_speed : 0.f;
        }

        f64 get_component(const double3& value, u32 axis)
        {
            return axis == 2 ? value.z : value.x;
        }

        bool do_projected_boxes_overlap(const spatial_aabb& a, const spatial_aabb& b)
        {
            const auto overlaps = [](f64 a_min, f64 a_max, f64 b_min, f64 b_max) {
                return !(static_cast<f32>(b_min - a_max) > 0.f) && !(static_cast<f32>(a_min - b_max) > 0.f);
            };
            return overlaps(a.min_vertex.x, a.max_vertex.x, b.min_vertex.x, b.max_vertex.x) &&
                   overlaps(a.min_vertex.y, a.max_vertex.y, b.min_vertex.y, b.max_vertex.y) &&
                   overlaps(a.min_vertex.z, a.max_vertex.z, b.min_vertex.z, b.max_vertex.z);
        }

        // A factory does not push the units it is launching: their current
        // order is a launch from that factory (a rally order may wait behind
        // it). A launch order without a target unit
        // (only a damaged saved game holds one) names no factory.
        bool is_launched_by(const unit& displaced, const unit& displacer)
        {
            if (displacer.get_unit_factory() == nullptr)
            {
                return false;
            }
            const unit_order* const current = displaced.get_orders().get_current_order();
            return current != nullptr && current->source_type == unit_order_source_type::factory_launch &&
                   current->destination.unit_id.has_value() && current->destination.unit_id == displacer.get_id();
        }
    } // namespace unit_spatial_functions_detail

    bool can_displace(const unit& displacer, const unit& displaced)
    {
        const unit_spatial_definition& a = displacer.get_definition()->spatial;
        const unit_spatial_definition& b = displaced.get_definition()->spatial;
        VELK_ASSERT(a.can_collide && b.can_collide);
        if (a.collision_rank.has_value() != b.collision_rank.has_value())
        {
            return !a.collision_rank.has_value();
        }
        if (a.collision_rank.has_value() && *a.collision_rank != *b.collision_rank)
        {
            return *a.collision_rank > *b.collision_rank;
        }
        if (a.radius != b.radius)
        {
            return a.radius > b.radius;
        }
        const bool a_has_orders = !displacer.get_orders().get_orders().empty();
        const bool b_has_orders = !displaced.get_orders().get_orders().empty();
        if (a_has_orders != b_has_orders)
        {
            return a_has_orders;
        }
        const f32 a_speed = unit_spatial_functions_detail::get_linear_speed(displacer);
        const f32 b_speed = unit_spatial_functions_detail::get_linear_speed(displaced);
        if (a_speed != b_speed)
        {
            return a_speed > b_speed;
        }
        return displacer.get_id() > displaced.get_id();
    }

    f32 refine_edge_to_edge_distance_for_torpedo(f32 edge_to_edge_distance, const unit& displacer,
                                                 const unit& displaced)
    {
        VELK_ASSERT(edge_to_edge_distance >= 0.f);
        const unit_physics_data* physics = displaced.get_physics_data_handle().try_get_ptr();
        if (displaced.get_torpedo_data() == nullptr || physics == nullptr || !(physics->rigid_body.linear_speed > 0.f))
        {
            return edge_to_edge_distance;
        }
        const unit_spatial_data& a = const_cast<unit&>(displacer).get_spatial_data();
        const unit_spatial_data& b = const_cast<unit&>(displaced).get_spatial_data();
        VELK_ASSERT(a.is_valid && b.is_valid);
        const f32 speed = physics->rigid_body.linear_speed;
        const float3 center = a.spatial_sphere.center;
        const f32 radius = a.spatial_sphere.radius;
        const float3 torpedo = b.spatial_sphere.center;
        const float3 between = center - torpedo;
        const f32 reach = speed * 0.1f + radius;
        if (reach * reach < length_squared(between))
        {
            return edge_to_edge_distance;
        }
        if (speed <= 1e-6f)
        {
            return edge_to_edge_distance;
        }
        const float3 velocity = physics->rigid_body.linear_velocity;
        const float3 heading{velocity.x / speed, velocity.y / speed, velocity.z / speed};
        const float3 step = heading * speed * 0.1f;
        if (length(between) > 1e-6f &&
            intersect_line_sphere(center, radius, torpedo, step, dot(step, step)).size() == 2)
        {
            return -0.001f;
        }
        return edge_to_edge_distance;
    }

    void collide(unit_spatial_and_collision_manager& manager, unit& displacer, unit& displaced)
    {
        VELK_ASSERT(&displacer != &displaced);
        const unit_spatial_definition& a_definition = displacer.get_definition()->spatial;
        const unit_spatial_definition& b_definition = displaced.get_definition()->spatial;
        const float3 d = displaced.get_position().to_float3() - displacer.get_position().to_float3();
        const f32 distance = length(d);
        f32 gap = distance - a_definition.radius - b_definition.radius;
        if (gap >= 0.f)
        {
            gap = refine_edge_to_edge_distance_for_torpedo(gap, displacer, displaced);
            if (gap >= 0.f)
            {
                return;
            }
        }
        const torpedo_data* torpedo = displaced.get_torpedo_data();
        const bool is_aimed_at_displacer = torpedo != nullptr && torpedo->get_target() == &displacer;
        const bool have_equal_ranks = a_definition.collision_rank.has_value() &&
                                      b_definition.collision_rank.has_value() &&
                                      *a_definition.collision_rank == *b_definition.collision_rank;
        const float3 extents = a_definition.box.extents;
        // Validation reports a box without size; such a box takes no part.
        const bool has_box = extents.x > 0.f && extents.y > 0.f && extents.z > 0.f;
        if (!is_aimed_at_displacer && !have_equal_ranks && has_box)
        {
            galaxy_box box;
            box.position = displacer.get_transform().position;
            box.basis = displacer.get_transform().basis;
            box.center_offset = a_definition.box.center;
            box.half_extents = extents;
            if (displacer.has_physics_data())
            {
                box.half_extents.z += unit_spatial_functions_detail::get_linear_speed(displacer);
            }
            const f32 separation =
                get_box_sphere_separation(box, galaxy_sphere{displaced.get_position(), b_definition.radius});
            if (separation >= 0.f)
            {
                return;
            }
            gap = separation;
        }
        float3 n;
        if (distance > 0.f)
        {
            n = {d.x / distance, d.y / distance, d.z / distance};
        }
        else
        {
            random_stream stream;
            stream.seed(displaced.get_id().raw_value());
            const f32 x = stream.next_float(-1.f, 1.f);
            const f32 y = stream.next_float(-1.f, 1.f);
            const f32 z = stream.next_float(-1.f, 1.f);
            n = float3{x, y, z}.get_normalized_or_x_axis();
        }
        if (!a_definition.can_displace_target_on_collision || !b_definition.can_be_displaced_on_collision ||
            unit_spatial_functions_detail::is_launched_by(displaced, displacer))
        {
            return;
        }
        float3 displacement = n * -gap;
        if (const unit_physics_data* physics = displaced.get_physics_data_handle().try_get_ptr())
        {
            VELK_ASSERT(n.is_normalized());
            const float3 v = physics->rigid_body.linear_velocity;
            const float3 vn = n * dot(v, n);
            const float3 vt = v - vn;
            const f32 tangential = length(vt);
            if (tangential > 1e-6f)
            {
                const f32 extra = std::max(0.f, std::min(length(vn), -gap) - tangential) * 0.5f;
                displacement = displacement + float3{vt.x / tangential, vt.y / tangential, vt.z / tangential} * extra;
            }
        }
        manager.add_collision_displacement({&displacer, &displaced, displacement});
    }

    u64 get_last_colliding_tick(u32 death_tick, f32 can_collide_duration_after_death)
    {
        const f64 ticks = std::ceil(static_cast<f64>(can_collide_duration_after_death) * 99.99999);
        const u64 linger = ticks > 0.0 ? static_cast<u64>(std::min(ticks, 4294967295.0)) : 0;
        return static_cast<u64>(death_tick) + linger;
    }

    void build_potential_units_to_displace(const std::vector<unit*>& sorted_units, u32 axis, bool is_parallel)
    {
        using unit_spatial_functions_detail::get_component;
        const auto sweep_from = [&sorted_units, axis](u64 index) {
            unit& a = *sorted_units[index];
            const spatial_aabb& a_box = a.get_spatial_data().projected_collision_aabb;
            const f64 a_end = get_component(a_box.max_vertex, axis);
            for (u64 j = index + 1; j < sorted_units.size(); ++j)
            {
                unit& b = *sorted_units[j];
                const spatial_aabb& b_box = b.get_spatial_data().projected_collision_aabb;
                if (get_component(b_box.min_vertex, axis) > a_end)
                {
                    break;
                }
                if (!unit_spatial_functions_detail::do_projected_boxes_overlap(a_box, b_box))
                {
                    continue;
                }
                if (can_displace(a, b))
                {
                    a.get_spatial_data().add_potential_unit_to_displace(b);
                }
                else if (can_displace(b, a))
                {
                    b.get_spatial_data().add_potential_unit_to_displace(a);
                }
            }
        };
        if (is_parallel)
        {
            const profile_zone zone("build_potential_units_to_displace_parallel");
            run_parallel_chunks(sorted_units.size(), simulation_partitioner::automatic, "build_potential_units_range",
                                [&sweep_from](u64 begin, u64 end) {
                                    for (u64 i = begin; i < end; ++i)
                                    {
                                        sweep_from(i);
                                    }
                                });
        }
        else
        {
            const profile_zone zone("build_potential_units_to_displace_serial");
            for (u64 i = 0; i < sorted_units.size(); ++i)
            {
                sweep_from(i);
            }
        }
    }

    const std::vector<unit*>& update_gravity_well_spatial_data(simulation& simulation, unit& gravity_well,
                                                               bool is_parallel)
    {
        gravity_well_data& well = *gravity_well.get_gravity_well_data();
        gravity_well_spatial_data& spatial = well.get_spatial_data_for_update();
        std::vector<unit*>& units = spatial._spatial_units;

        const u64 now = simulation.get_current_tick().raw_value();
        std::erase_if(spatial.dead_units, [&units, now](unit* dead) {
            const unit_health_definition* health = dead->get_definition()->health.get();
            const f32 linger = health != nullptr ? health->can_collide_duration_after_death : 0.f;
            if (get_last_colliding_tick(dead->get_health().get_death_tick().raw_value(), linger) >= now)
            {
                return false;
            }
            const auto found = std::find(units.begin(), units.end(), dead);
            if (VELK_CHECK(found != units.end()))
            {
                units.erase(found);
            }
            return true;
        });

        const auto prepare = [&simulation, &units](u64 begin, u64 end) {
            for (u64 i = begin; i < end; ++i)
            {
                unit_spatial_data& data = units[i]->get_spatial_data();
                data.make(simulation, *units[i]);
                data.is_valid = true;
            }
        };
        if (is_parallel)
        {
            const profile_zone zone("prepare_units_for_spatial_data_update_parallel");
            run_parallel_chunks(units.size(), simulation_partitioner::automatic, "prepare_units_range", prepare);
        }
        else
        {
            const profile_zone zone("prepare_units_for_spatial_data_update_serial");
            prepare(0, units.size());
        }

        const u32 axis = choose_sweep_axis(compute_spatial_sample_variance(units, is_parallel));
        {
            const profile_zone zone(is_parallel ? "sort_by_min_dimension_parallel" : "sort_by_min_dimension_serial");
            sort_units_by_min_dimension(
                units,
                [axis](const unit& each) {
                    return unit_spatial_functions_detail::get_component(
                        const_cast<unit&>(each).get_spatial_data().projected_collision_aabb.min_vertex, axis);
                },
                is_parallel);
        }
        {
            const profile_zone zone("cache_sweep_indices");
            for (u64 i = 0; i < units.size(); ++i)
            {
                units[i]->get_spatial_data().start_sweep_index = static_cast<u32>(i);
            }
        }
        build_potential_units_to_displace(units, axis, is_parallel);

        std::vector<gravity_well_player_data>& records = well.get_player_data_array();
        const auto update_grids = [&records, is_parallel](u64 begin, u64 end) {
            for (u64 i = begin; i < end; ++i)
            {
                gravity_well_player_data& record = records[i];
                const bool add_units = record.has_any_alive_owned_units();
                record.attackable_enemy_grid.update(record.get_attackable_enemy_units(), add_units, is_parallel);
                record.attackable_friendly_grid.update(record.get_attackable_friendly_units(), add_units, is_parallel);
            }
        };
        if (is_parallel)
        {
            const profile_zone zone("spatial : update_grids_parallel");
            run_parallel_chunks(records.size(), simulation_partitioner::automatic, "update_grids_range", update_grids);
        }
        else
        {
            const profile_zone zone("update_grids_serial");
            update_grids(0, records.size());
        }
        return units;
    }
} // namespace velk
