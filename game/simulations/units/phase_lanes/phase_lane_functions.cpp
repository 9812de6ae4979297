#include "game/simulations/units/phase_lanes/phase_lane_functions.h"

#include "engine/debugging/profile_zone.h"
#include "engine/utility/assert.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_new_phase_lanes.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace phase_lane_functions_detail
    {
        constexpr f64 parallel_threshold = 0.001;
        constexpr f32 bad_angle_limit = 0.3926991f;

        // The well's orbit root: the top of its orbit chain, itself when it
        // orbits nothing.
        const unit* orbit_root(const unit& gravity_well)
        {
            return gravity_well.get_gravity_well_data()->get_orbit_root();
        }

        bool joins(const unit* phase_lane, const unit& a, const unit& b)
        {
            return phase_lane == nullptr || (phase_lane->get_phase_lane_data()->has_gravity_well(&a) &&
                                             phase_lane->get_phase_lane_data()->has_gravity_well(&b));
        }

        bool is_live(const unit& phase_lane)
        {
            return !phase_lane.get_phase_lane_data()->is_marked_for_delete();
        }

        const std::vector<unit*>& normal_lanes_of(const unit& gravity_well)
        {
            return gravity_well.get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::normal);
        }

        bool has_live_normal_lane_to(const unit& a, const unit& b)
        {
            const std::vector<unit*>& lanes = normal_lanes_of(a);
            return std::any_of(lanes.begin(), lanes.end(), [&](const unit* lane) {
                return is_live(*lane) && lane->get_phase_lane_data()->get_other_gravity_well(&a) == &b;
            });
        }

        unit* find_normal_lane_to(const unit& a, const unit& b)
        {
            for (unit* lane : normal_lanes_of(a))
            {
                if (lane->get_phase_lane_data()->get_other_gravity_well(&a) == &b)
                {
                    return lane;
                }
            }
            return nullptr;
        }

        // A lane is marked for a repair only when one of its ends keeps
        // another live normal lane, so that no well is cut off.
        bool try_mark_for_delete(simulation& simulation, unit& phase_lane)
        {
            phase_lane_data& data = *phase_lane.get_phase_lane_data();
            if (data.is_marked_for_delete())
            {
                return false;
            }
            const u64 count_a = data.get_gravity_well_a()->get_gravity_well_data()->get_live_normal_phase_lane_count();
            const u64 count_b = data.get_gravity_well_b()->get_gravity_well_data()->get_live_normal_phase_lane_count();
            if (count_a < 2 && count_b < 2)
            {
                return false;
            }
            data.set_is_marked_for_delete(simulation, true);
            return true;
        }

        using well_pair = new_phase_lane_pair;

        void queue_pair(std::vector<well_pair>& queue, unit& a, unit& b)
        {
            const well_pair pair = make_new_phase_lane_pair(a, b);
            if (std::find(queue.begin(), queue.end(), pair) == queue.end())
            {
                queue.push_back(pair);
            }
        }

        template <typename Record> void append_unique(std::vector<Record>& records, const std::optional<Record>& found)
        {
            if (found && std::find(records.begin(), records.end(), *found) == records.end())
            {
                records.push_back(*found);
            }
        }

        // Stages a normal lane a-b that the players' detection hears of with
        // the other lanes of the tick, and tells both ends.
        unit* stage_normal_lane(simulation& simulation, unit& a, unit& b)
        {
            phase_lane_params params;
            params.gravity_well_a = &a;
            params.gravity_well_b = &b;
            params.phase_lane_type = phase_lane_type::normal;
            params.is_added_to_player_detection = false;
            unit* lane = simulation.stage_create_phase_lane(params);
            a.get_gravity_well_data()->on_normal_phase_lanes_mutated(simulation, phase_lane_type::normal);
            b.get_gravity_well_data()->on_normal_phase_lanes_mutated(simulation, phase_lane_type::normal);
            return lane;
        }

        struct fixup_records
        {
            std::vector<lane_lane_intersection> lane_lane;
            std::vector<lane_bad_angle> bad_angles;
            std::vector<lane_gravity_well_intersection> well_intersections;
        };

        void collect_for_lane(simulation& simulation, unit& lane, fixup_records& records)
        {
            phase_lane_data& data = *lane.get_phase_lane_data();
            unit& a = *data.get_gravity_well_a();
            unit& b = *data.get_gravity_well_b();
            simulation_units& units = simulation.get_units();
            append_unique(
                records.lane_lane,
                find_lane_lane_intersection(
                    units._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::normal)], &lane, a, b));
            append_unique(records.bad_angles, find_lane_bad_angle(&lane, a, b));
            append_unique(records.bad_angles, find_lane_bad_angle(&lane, b, a));
            append_unique(records.well_intersections,
                          find_lane_gravity_well_intersection(units._gravity_wells, &lane, a, b));
        }

        u32 id_of(const unit* each)
        {
            return each->get_id().raw_value();
        }
    } // namespace phase_lane_functions_detail

    std::optional<lane_lane_intersection> find_lane_lane_intersection(const std::vector<unit*>& normal_phase_lanes,
                                                                      unit* phase_lane, unit& a, unit& b)
    {
        using namespace phase_lane_functions_detail;
        VELK_ASSERT(joins(phase_lane, a, b));
        const unit* root_a = orbit_root(a);
        const unit* root_b = orbit_root(b);
        const double3 p = a.get_position();
        const double3 d1 = b.get_position() - p;
        for (unit* other : normal_phase_lanes)
        {
            const phase_lane_data& data = *other->get_phase_lane_data();
            if (other == phase_lane || data.is_marked_for_delete() || data.has_gravity_well(&a) ||
                data.has_gravity_well(&b))
            {
                continue;
            }
            const unit& c = *data.get_gravity_well_a();
            const unit& d = *data.get_gravity_well_b();
            const unit* root_c = orbit_root(c);
            const unit* root_d = orbit_root(d);
            const bool all_equal = root_a == root_b && root_b == root_c && root_c == root_d;
            if (root_a == root_b && root_c == root_d && !all_equal)
            {
                continue;
            }
            const double3 r = c.get_position();
            const double3 d2 = d.get_position() - r;
            const double3 w = p - r;
            const f64 denom = d1.x * d2.z - d1.z * d2.x;
            if (!(std::abs(denom) > parallel_threshold))
            {
                continue;
            }
            const f64 t = (d2.x * w.z - d2.z * w.x) / denom;
            const f64 u = (d1.x * w.z - d1.z * w.x) / denom;
            if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
            {
                VELK_ASSERT(data.get_type() == phase_lane_type::normal);
                return lane_lane_intersection{phase_lane, other, &a, &b};
            }
        }
        return std::nullopt;
    }

    std::optional<lane_bad_angle> find_lane_bad_angle(unit* phase_lane, unit& a, unit& b)
    {
        using namespace phase_lane_functions_detail;
        VELK_ASSERT(joins(phase_lane, a, b));
        const double3 u = b.get_position() - a.get_position();
        for (unit* lane : normal_lanes_of(a))
        {
            if (lane == phase_lane || !is_live(*lane))
            {
                continue;
            }
            unit* c = lane->get_phase_lane_data()->get_other_gravity_well(&a);
            if (c == nullptr)
            {
                continue;
            }
            const double3 v = c->get_position() - a.get_position();
            const f32 angle = static_cast<f32>(std::atan2(v.z * u.x - v.x * u.z, v.z * u.z + v.x * u.x));
            if (std::abs(angle) < bad_angle_limit && v.x * v.x + v.z * v.z < u.x * u.x + u.z * u.z)
            {
                return lane_bad_angle{phase_lane, &a, &b, c};
            }
        }
        return std::nullopt;
    }

    std::optional<lane_gravity_well_intersection> find_lane_gravity_well_intersection(
        const std::vector<unit*>& gravity_wells, unit* phase_lane, unit& a, unit& b)
    {
        using namespace phase_lane_functions_detail;
        VELK_ASSERT(joins(phase_lane, a, b));
        const unit* root_a = orbit_root(a);
        const bool same_system = root_a == orbit_root(b);
        const double3 d = b.get_position() - a.get_position();
        const f64 dd = d.x * d.x + d.z * d.z;
        if (!(dd > 0.0))
        {
            return std::nullopt;
        }
        for (unit* well : gravity_wells)
        {
            if (well == &a || well == &b || (same_system && orbit_root(*well) != root_a))
            {
                continue;
            }
            const f64 radius = well->get_gravity_well_data()->get_phase_lanes_bounding_radius();
            const double3 f = a.get_position() - well->get_position();
            const f64 k = f.x * d.x + f.z * d.z;
            const f64 c = (f.x * f.x + f.z * f.z - radius * radius) * dd;
            const f64 disc = k * k - c;
            const auto in_segment = [](f64 t) { return t >= 0.0 && t <= 1.0; };
            bool hit = false;
            if (disc > 0.0)
            {
                const f64 root = std::sqrt(disc);
                hit = in_segment((-k - root) / dd) || in_segment((root - k) / dd);
            }
            else if (disc == 0.0)
            {
                hit = in_segment(-k / dd);
            }
            if (hit)
            {
                return lane_gravity_well_intersection{phase_lane, well, &a, &b};
            }
        }
        return std::nullopt;
    }

    bool is_new_phase_lane_valid(simulation& simulation, unit& a, unit& b)
    {
        using namespace phase_lane_functions_detail;
        if (&a == &b)
        {
            return false;
        }
        {
            const profile_zone zone("lane_lanes_connected");
            if (has_live_normal_lane_to(a, b))
            {
                return false;
            }
        }
        const gravity_well_data& data_a = *a.get_gravity_well_data();
        const gravity_well_data& data_b = *b.get_gravity_well_data();
        {
            const profile_zone zone("phase_lanes_have_mutated_after_start");
            if (!data_a.have_normal_phase_lanes_mutated_after_start() &&
                !data_b.have_normal_phase_lanes_mutated_after_start())
            {
                return false;
            }
        }
        const unit_uniforms& uniforms = simulation.get_uniforms().unit;
        {
            const profile_zone zone("lane_lane_sphere_distance");
            const double3 delta = b.get_position() - a.get_position();
            const f32 x = static_cast<f32>(delta.x);
            const f32 y = static_cast<f32>(delta.y);
            const f32 z = static_cast<f32>(delta.z);
            const f32 distance = std::sqrt(x * x + y * y + z * z) - data_a.get_phase_lanes_bounding_radius() -
                                 data_b.get_phase_lanes_bounding_radius();
            if (distance > uniforms.add_new_phase_lane_max_direct_distance)
            {
                return false;
            }
        }
        {
            const profile_zone zone("lane_lane_node_distance");
            bool skip = false;
            if (data_a.get_live_normal_phase_lane_count() == 1)
            {
                for (const unit* lane : normal_lanes_of(a))
                {
                    if (is_live(*lane) && lane->get_phase_lane_data()->get_length() >
                                              simulation.get_initial_phase_lane_stats().mean_length)
                    {
                        skip = true;
                    }
                }
            }
            if (!skip)
            {
                u64 count = 0;
                const global_path_finder& finder = simulation.get_global_path_finder();
                if (std::optional<global_path_finder_params> params = finder.make_params(&a, &b))
                {
                    params->is_path_needed = true;
                    params->cost_type = global_path_cost_type::jump_count;
                    count = finder.find_path(*params).path.size();
                }
                if (count < uniforms.add_new_phase_lane_min_jump_distance)
                {
                    return false;
                }
            }
        }
        {
            const profile_zone zone("lane_lane_intersection");
            simulation_units& units = simulation.get_units();
            if (find_lane_lane_intersection(
                    units._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::normal)], nullptr, a, b))
            {
                return false;
            }
            if (find_lane_bad_angle(nullptr, a, b) || find_lane_bad_angle(nullptr, b, a))
            {
                return false;
            }
        }
        {
            const profile_zone zone("lane_gravity_well_intersection");
            if (find_lane_gravity_well_intersection(simulation.get_units()._gravity_wells, nullptr, a, b))
            {
                return false;
            }
        }
        return true;
    }

    bool try_add_new_phase_lanes(simulation& simulation, const std::vector<unit*>& bucket,
                                 const std::vector<unit*>& gravity_wells)
    {
        const profile_zone zone("try_add_new_phase_lanes");
        const std::vector<new_phase_lane_pair> pairs = find_new_phase_lane_pairs(
            simulation, bucket, gravity_wells, [&simulation](const unit& source, const unit& candidate) {
                // The test only reads the wells.
                return is_new_phase_lane_valid(simulation, const_cast<unit&>(source), const_cast<unit&>(candidate));
            });
        if (pairs.empty())
        {
            return false;
        }
        create_new_phase_lanes(simulation, pairs);
        return true;
    }

    bool fixup_invalid_phase_lanes(simulation& simulation, const std::vector<unit*>& bucket, u32 max_extra_passes)
    {
        using namespace phase_lane_functions_detail;
        const profile_zone zone("fixup_invalid_phase_lanes");
        bool is_changed = false;
        std::vector<unit*> created_lanes;
        // The future-orbits preview, which writes "future_orbits", runs no
        // lane step yet.
        const std::string_view context = "simulation";
        for (u32 iteration = 0;; ++iteration)
        {
            std::erase_if(created_lanes, [](const unit* lane) { return !is_live(*lane); });
            fixup_records records;
            for (unit* well : bucket)
            {
                for (unit* lane : std::vector<unit*>(normal_lanes_of(*well)))
                {
                    const unit* other = lane->get_phase_lane_data()->get_other_gravity_well(well);
                    if (other != nullptr && well->get_id() < other->get_id() && is_live(*lane))
                    {
                        collect_for_lane(simulation, *lane, records);
                    }
                }
            }
            for (unit* lane : created_lanes)
            {
                if (is_live(*lane))
                {
                    collect_for_lane(simulation, *lane, records);
                }
            }

            std::vector<well_pair> queue;
            {
                const profile_zone process_zone("process_lane_changes");
                const u64 tick = simulation.get_current_tick().value();
                for (const lane_lane_intersection& record : records.lane_lane)
                {
                    if (!is_live(*record.phase_lane_a) || !is_live(*record.phase_lane_b))
                    {
                        continue;
                    }
                    const phase_lane_data& lane_1 = *record.phase_lane_a->get_phase_lane_data();
                    const phase_lane_data& lane_2 = *record.phase_lane_b->get_phase_lane_data();
                    record.phase_lane_a->get_phase_lane_data()->set_is_marked_for_delete(simulation, true);
                    record.phase_lane_b->get_phase_lane_data()->set_is_marked_for_delete(simulation, true);
                    unit& a1 = *lane_1.get_gravity_well_a();
                    unit& b1 = *lane_1.get_gravity_well_b();
                    unit& a2 = *lane_2.get_gravity_well_a();
                    unit& b2 = *lane_2.get_gravity_well_b();
                    if (simulation.has_audit_log())
                    {
                        simulation.write_audit_log(fmt::format(
                            "Context:{} Tick:{} Interation:{} Removing Phase Lane Intersection ({},{}),({},{}). "
                            "Creating ({},{}),({},{}),({},{}),({},{})",
                            context, tick, iteration, id_of(&a1), id_of(&b1), id_of(&a2), id_of(&b2), id_of(&a1),
                            id_of(&a2), id_of(&a1), id_of(&b2), id_of(&b1), id_of(&a2), id_of(&b1), id_of(&b2)));
                    }
                    queue_pair(queue, a1, a2);
                    queue_pair(queue, a1, b2);
                    queue_pair(queue, b1, a2);
                    queue_pair(queue, b1, b2);
                }
                for (const lane_bad_angle& record : records.bad_angles)
                {
                    const u32 a = id_of(record.gravity_well_a);
                    const u32 b = id_of(record.gravity_well_b);
                    const u32 c = id_of(record.gravity_well_c);
                    if (simulation.has_audit_log())
                    {
                        simulation.write_audit_log(
                            fmt::format("Context:{} Tick:{} Iteration:{} Removing Phase Lane Bad Angle (a:{} -> b:{} "
                                        "and a:{} -> c:{}). Removing (a:{} -> b:{}) Creating (b:{}, c:{})",
                                        context, tick, iteration, a, b, a, c, a, b, b, c));
                    }
                    if (is_live(*record.phase_lane))
                    {
                        try_mark_for_delete(simulation, *record.phase_lane);
                        queue_pair(queue, *record.gravity_well_b, *record.gravity_well_c);
                    }
                }
                for (const lane_gravity_well_intersection& record : records.well_intersections)
                {
                    const u32 a = id_of(record.gravity_well_a);
                    const u32 b = id_of(record.gravity_well_b);
                    const u32 g = id_of(record.gravity_well);
                    if (simulation.has_audit_log())
                    {
                        simulation.write_audit_log(fmt::format(
                            "Context:{} Tick:{} Iteration:{} Removing Phase Lane Gravity Well Intersection ({},{}). "
                            "Creating ({},{}),({},{})",
                            context, tick, iteration, a, b, g, a, g, b));
                    }
                    try_mark_for_delete(simulation, *record.phase_lane);
                    queue_pair(queue, *record.gravity_well, *record.gravity_well_a);
                    queue_pair(queue, *record.gravity_well, *record.gravity_well_b);
                }
            }

            for (const well_pair& pair : queue)
            {
                is_changed = true;
                if (unit* existing = find_normal_lane_to(*pair.gravity_well_a, *pair.gravity_well_b))
                {
                    phase_lane_data& data = *existing->get_phase_lane_data();
                    if (data.is_marked_for_delete())
                    {
                        // Reviving tells both ends, as marking did.
                        data.set_is_marked_for_delete(simulation, false);
                    }
                    continue;
                }
                if (unit* lane = stage_normal_lane(simulation, *pair.gravity_well_a, *pair.gravity_well_b))
                {
                    created_lanes.push_back(lane);
                }
            }
            simulation.get_units().commit_create_units();
            if (queue.empty())
            {
                break;
            }
            if (iteration + 1 > max_extra_passes)
            {
                VELK_LOG("WARNING: fixup_invalid_phase_lanes exceeded max iterations");
                break;
            }
        }
        return is_changed;
    }

    bool is_marked_phase_lane_due_for_release(simulation_tick now, simulation_tick creation_tick,
                                              simulation_tick marked_tick, f32 duration)
    {
        return now.value() == 0 || simulation_time::get_tick_seconds(now) < static_cast<f64>(duration) ||
               creation_tick == now || get_seconds_between_ticks(marked_tick, now) > duration;
    }

    bool release_phase_lanes_marked_for_delete(simulation& simulation)
    {
        const simulation_tick now = simulation.get_current_tick();
        const f32 duration = simulation.get_uniforms().unit.phase_lane_marked_for_delete_duration_before_release;
        simulation_units& units = simulation.get_units();
        bool is_released = false;
        for (unit* lane : units._all_phase_lanes)
        {
            const phase_lane_data& data = *lane->get_phase_lane_data();
            if (data.is_marked_for_delete() &&
                is_marked_phase_lane_due_for_release(now, data.get_creation_tick(), data.get_marked_for_delete_tick(),
                                                     duration))
            {
                units.stage_release_unit(*lane);
                is_released = true;
            }
        }
        // The commit rebuilds the spatial data of the wells that lost units.
        units.commit_release_units();
        return is_released;
    }

    void move_handle_phase_lanes_changed(simulation& simulation)
    {
        simulation_units& units = simulation.get_units();
        for (unit* well : units._gravity_wells)
        {
            run_unit_buff_trigger(simulation, *well, "on_phase_lanes_changed", true);
        }
        const simulation_tick now = simulation.get_current_tick();
        for (unit* lane : units._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::normal)])
        {
            if (lane->get_phase_lane_data()->get_creation_tick() == now)
            {
                for (player* each : simulation.get_players().get_all_players())
                {
                    each->detection.add_fully_detected_phase_lane(simulation, *lane);
                }
            }
        }
        const profile_zone zone("move_handle_phase_lanes_changed");
        for (unit* each : units.get_all_units())
        {
            each->get_move().handle_phase_lanes_changed(simulation);
        }
    }
} // namespace velk
