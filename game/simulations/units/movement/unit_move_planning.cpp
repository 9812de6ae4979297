#include "engine/math/float3x3.h"
#include "engine/math/line_segment.h"
#include "engine/utility/assert.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/movement/unit_can_hyperspace_now.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/movement/unit_move_helpers.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace unit_move_planning_detail
    {
        f32 get_arrival_tolerance(const unit& mover)
        {
            const unit_physics_definition* physics = mover.get_definition()->physics.get();
            return physics != nullptr ? physics->arrival_tolerance : 0.f;
        }

        // The formation named by the member's id copy, which other threads
        // may read while the member leaves its formation.
        const formation* find_thread_safe_formation(const simulation& simulation, const unit& mover)
        {
            return simulation.get_units().get_formations().get_registry().find_entity(
                mover.get_formation_member().get_thread_safe_formation_id());
        }

        bool is_wormhole_fixture(const unit& fixture)
        {
            return fixture.get_gravity_well_fixture_data() != nullptr &&
                   fixture.get_definition()->gravity_well_fixture != nullptr &&
                   fixture.get_definition()->gravity_well_fixture->is_wormhole;
        }

        unit* find_wormhole_fixture(const unit& gravity_well)
        {
            for (unit* fixture : gravity_well.get_gravity_well_data()->get_fixtures())
            {
                if (is_wormhole_fixture(*fixture))
                {
                    return fixture;
                }
            }
            return nullptr;
        }

        // A usable wormhole from a to b for the mover's owner.
        bool has_usable_wormhole(simulation& simulation, const unit& mover, const unit& a, const unit* b)
        {
            for (const unit* lane : a.get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::wormhole))
            {
                const phase_lane_data& data = *lane->get_phase_lane_data();
                if (data.get_other_gravity_well(&a) != b || data.is_marked_for_delete())
                {
                    continue;
                }
                if (mover.get_owner_player() != nullptr &&
                    data.is_blocked_for_player(simulation, mover.get_owner_player()->get_player_index()))
                {
                    continue;
                }
                return true;
            }
            return false;
        }

        unit_move_segment make_hop_segment(const simulation& simulation, unit_move_segment_type type,
                                           const unit_move_segment& go_to, unit_move_segment_id id,
                                           const galaxy_transform& start_basis, unit* source, unit* target)
        {
            VELK_ASSERT(target != nullptr);
            unit_move_segment segment;
            segment.id = id;
            segment.type = type;
            segment.context = go_to.context;
            segment.create_tick = simulation.get_current_tick();
            segment.start_basis = start_basis;
            segment.source_gravity_well = source;
            segment.destination = destination{target, std::nullopt};
            if (type == unit_move_segment_type::exit_gravity_well || type == unit_move_segment_type::enter_wormhole)
            {
                segment.stop_at_destination = true;
                segment.do_banking = true;
                segment.synchronized_formation_id = go_to.synchronized_formation_id;
            }
            return segment;
        }
    } // namespace unit_move_planning_detail

    unit* get_usable_phase_lane(simulation& simulation, const unit& mover, const unit* source_gravity_well,
                                const unit* destination_gravity_well)
    {
        if (source_gravity_well == nullptr || source_gravity_well->get_gravity_well_data() == nullptr)
        {
            return nullptr;
        }
        for (unit* lane : source_gravity_well->get_gravity_well_data()->get_all_phase_lanes())
        {
            const phase_lane_data& data = *lane->get_phase_lane_data();
            if (!data.has_gravity_well(destination_gravity_well) || data.is_marked_for_delete())
            {
                continue;
            }
            if (mover.get_owner_player() != nullptr &&
                data.is_blocked_for_player(simulation, mover.get_owner_player()->get_player_index()))
            {
                continue;
            }
            return lane;
        }
        return nullptr;
    }

    bool has_usable_phase_lane(simulation& simulation, const unit& mover, const unit* source_gravity_well,
                               const unit* destination_gravity_well)
    {
        return get_usable_phase_lane(simulation, mover, source_gravity_well, destination_gravity_well) != nullptr;
    }

    bool unit_move::plan_move_to_destination(simulation& simulation, const unit_move_segment& go_to_target_segment)
    {
        unit& mover = get_unit();
        VELK_ASSERT(go_to_target_segment.type == unit_move_segment_type::go_to_target);
        VELK_ASSERT(_segments.empty_or_contains_only_locked_segment_now(mover));
        if (!go_to_target_segment.allow_hyperspace)
        {
            if (get_destination_gravity_well_of(go_to_target_segment.destination) != mover.get_current_gravity_well())
            {
                return false;
            }
            _segments.insert_last(simulation, mover, go_to_target_segment);
            return true;
        }
        const global_path_finder& finder = simulation.get_global_path_finder();
        const global_path_finder_result path =
            go_to_target_segment.do_threat_avoidance_pathing
                ? finder.find_path_to_destination_for_unit(mover, &mover, go_to_target_segment.destination, true,
                                                           go_to_target_segment.check_is_gravity_well_existence_known)
                : finder.find_path_to_destination(mover, &mover, go_to_target_segment.destination, true,
                                                  go_to_target_segment.check_is_gravity_well_existence_known);
        if (path.status != global_path_finder_status::found || path.path.empty())
        {
            return false;
        }
        if (path.path.size() > 1 && !can_unit_hyperspace_now(mover))
        {
            return false;
        }
        plan_path_to_destination(_segments, this, simulation, mover, go_to_target_segment, path.path);
        return true;
    }

    void plan_path_to_destination(unit_move_segments& list, unit_move* move, simulation& simulation, unit& mover,
                                  const unit_move_segment& go_to_target_segment, const std::vector<unit*>& path)
    {
        using unit_move_planning_detail::make_hop_segment;
        VELK_ASSERT(go_to_target_segment.type == unit_move_segment_type::go_to_target);
        VELK_ASSERT(go_to_target_segment.context == unit_move_segment_context::normal);
        VELK_ASSERT(!path.empty());
        VELK_ASSERT(list.empty_or_contains_only_locked_segment_now(mover));
        if (move != nullptr)
        {
            go_to_target_segment.begin(simulation, mover);
        }
        const galaxy_transform start_basis = mover.get_transform();
        const auto next_id = [move]() {
            return move != nullptr ? move->take_planned_segment_id() : unit_move_segment_id();
        };
        std::vector<unit_move_segment>& array = list.get_array();
        const auto add = [&](unit_move_segment segment) {
            array.push_back(std::move(segment));
            if (move != nullptr)
            {
                array.back().begin(simulation, mover);
            }
        };
        if (!mover.is_gravity_well() && mover.get_current_gravity_well() == nullptr)
        {
            if (array.empty())
            {
                const destination target{mover.get_destination_gravity_well(), std::nullopt};
                VELK_ASSERT(target.has_value());
                VELK_ASSERT(!does_destination_require_unit_link(target));
                unit_move_segment flight =
                    make_hop_segment(simulation, unit_move_segment_type::hyperspace_to_target, go_to_target_segment,
                                     next_id(), start_basis, nullptr, target.target);
                add(std::move(flight));
            }
            else
            {
                VELK_ASSERT(list.first_segment().type == unit_move_segment_type::hyperspace_to_target);
            }
        }
        // From here on the array is in travel order.
        std::reverse(array.begin(), array.end());
        if (path.size() > 1)
        {
            for (u64 i = 0; i + 1 < path.size(); ++i)
            {
                unit* a = path[i];
                unit* b = path[i + 1];
                if (unit_move_planning_detail::has_usable_wormhole(simulation, mover, *a, b))
                {
                    add(make_hop_segment(simulation, unit_move_segment_type::enter_wormhole, go_to_target_segment,
                                         next_id(), start_basis, a, b));
                    add(make_hop_segment(simulation, unit_move_segment_type::wormhole_travel_to_target,
                                         go_to_target_segment, next_id(), start_basis, a, b));
                }
                else
                {
                    add(make_hop_segment(simulation, unit_move_segment_type::exit_gravity_well, go_to_target_segment,
                                         next_id(), start_basis, a, b));
                    add(make_hop_segment(simulation, unit_move_segment_type::hyperspace_to_target, go_to_target_segment,
                                         next_id(), start_basis, a, b));
                }
            }
        }
        if (go_to_target_segment.is_go_to_wormhole_fixture())
        {
            if (unit* far = go_to_target_segment.get_wormhole_destination_gravity_well())
            {
                unit* fixture_well = go_to_target_segment.destination.target->get_current_gravity_well();
                add(make_hop_segment(simulation, unit_move_segment_type::enter_wormhole, go_to_target_segment,
                                     next_id(), start_basis, fixture_well, far));
                add(make_hop_segment(simulation, unit_move_segment_type::wormhole_travel_to_target,
                                     go_to_target_segment, next_id(), start_basis, fixture_well, far));
            }
        }
        array.push_back(go_to_target_segment);
        std::reverse(array.begin(), array.end());
    }

    destination get_relative_destination(const destination& raw_destination, const unit* mover,
                                         const double3& mover_position,
                                         const unit_move_relative_destination& relative_destination,
                                         const std::optional<float3>& formation_direction, f32 range,
                                         bool accept_closer_range)
    {
        VELK_ASSERT(raw_destination.has_value());
        VELK_ASSERT(mover != nullptr);
        if (!raw_destination.has_value() || mover == nullptr)
        {
            return raw_destination;
        }
        const unit& target = *raw_destination.target;
        const float3x3& target_rotation = target.get_transform().basis;
        const double3 target_position = raw_destination.get_position();
        const float3 v = (target_position - mover_position).to_float3();
        const f32 d = length(v);
        std::optional<float3> direction;
        if (d > 1e-6f)
        {
            direction = v / d;
        }
        if (formation_direction.has_value() && !raw_destination.offset.has_value() && !target.is_gravity_well())
        {
            direction = *formation_direction;
        }
        if (!direction.has_value())
        {
            return raw_destination;
        }
        const f32 k = unit_move_planning_detail::get_arrival_tolerance(*mover);
        const f32 mover_radius = mover->get_definition()->spatial.radius;
        float3 base;
        f32 s = 0.f;
        f32 e = 0.f;
        if (raw_destination.offset.has_value())
        {
            base = galaxy_offset::to_global(*raw_destination.offset, target_rotation);
            e = d - k;
        }
        else
        {
            f32 t = target.get_definition()->spatial.radius;
            if (const gravity_well_data* well = target.get_gravity_well_data())
            {
                t = well->get_outer_move_area_radius();
            }
            else if (const fleet_data* fleet = target.get_fleet_data())
            {
                t = fleet->get_leader() != nullptr ? fleet->get_leader()->get_definition()->spatial.radius : 0.f;
            }
            s = t + mover_radius;
            e = d - s;
        }
        float3 side;
        switch (relative_destination.type)
        {
        case unit_move_relative_destination_type::toward_mover:
            side = -*direction;
            break;
        case unit_move_relative_destination_type::offset_only:
            break;
        case unit_move_relative_destination_type::front_of_target:
            side = target_rotation.r2;
            break;
        case unit_move_relative_destination_type::behind_target:
            side = -target_rotation.r2;
            break;
        case unit_move_relative_destination_type::above_target:
            side = target_rotation.r1;
            break;
        case unit_move_relative_destination_type::below_target:
            side = -target_rotation.r1;
            break;
        case unit_move_relative_destination_type::left_of_target:
            side = -target_rotation.r0;
            break;
        case unit_move_relative_destination_type::right_of_target:
            side = target_rotation.r0;
            break;
        case unit_move_relative_destination_type::count:
            VELK_ASSERT(false);
            break;
        }
        float3 position;
        if (accept_closer_range && range > e)
        {
            position = base + side * d;
        }
        else
        {
            f32 extra = 0.f;
            if (range > k)
            {
                extra = range > e ? k : -k;
            }
            else
            {
                extra = range > e ? 0.f : 0.01f;
            }
            position = base + side * (s + range + extra);
        }
        if (relative_destination.type == unit_move_relative_destination_type::toward_mover)
        {
            position = position + relative_destination.target_offset *
                                      float3x3::make_rotation_forward_up(-*direction, float3{0.f, 1.f, 0.f});
        }
        else
        {
            position = position + relative_destination.target_offset * target_rotation;
        }
        if (target.has_physics_data())
        {
            const float3 velocity = target.get_physics_data().rigid_body.linear_velocity;
            if (accept_closer_range && !(dot(velocity, -*direction) < 0.f))
            {
                position = position - velocity;
            }
            else
            {
                position = position + velocity;
            }
        }
        return destination{raw_destination.target, galaxy_offset{galaxy_offset_space::global, position}};
    }

    destination get_hyperspace_arrival_destination(const simulation& simulation, const unit& mover,
                                                   unit* source_gravity_well, unit* destination_gravity_well,
                                                   const unit_position_source& source)
    {
        VELK_ASSERT(destination_gravity_well != nullptr && destination_gravity_well->is_gravity_well());
        VELK_ASSERT(source_gravity_well == nullptr || source_gravity_well->is_gravity_well());
        if (destination_gravity_well == nullptr || !destination_gravity_well->is_gravity_well())
        {
            return {};
        }
        const double3 well_position = source.get_position(*destination_gravity_well);
        const double3 from =
            source_gravity_well != nullptr ? source.get_position(*source_gravity_well) : source.get_position(mover);
        const std::optional<gravity_well_jump_node> arrival_jump_node =
            destination_gravity_well->get_gravity_well_data()->get_edge_point_toward(well_position, from, source);
        VELK_ASSERT(arrival_jump_node.has_value());
        if (!arrival_jump_node.has_value())
        {
            return {};
        }
        const double3 arrival_point = well_position + arrival_jump_node->capsule.axis.origin;
        float3 formation_offset;
        const formation* joined = unit_move_planning_detail::find_thread_safe_formation(simulation, mover);
        if (joined != nullptr && joined->get_leader() != nullptr && joined->get_leader() != &mover)
        {
            double3 departure_point = source.get_position(mover);
            if (source_gravity_well != nullptr)
            {
                if (const std::optional<gravity_well_jump_node> departure =
                        source_gravity_well->get_gravity_well_data()->get_edge_point_toward_gravity_well(
                            *destination_gravity_well, source))
                {
                    departure_point = source.get_position(*source_gravity_well) + departure->capsule.axis.origin;
                }
            }
            const float3 jump = (arrival_point - departure_point).to_float3();
            const f32 jump_length = length(jump);
            const float3 direction = jump_length > 1e-6f ? jump / jump_length : float3{1.f, 0.f, 0.f};
            formation_offset = formation_member_offset_rotation(mover.get_formation_member(), direction);
        }
        return destination{
            destination_gravity_well,
            galaxy_offset{galaxy_offset_space::global, (arrival_point - well_position).to_float3() + formation_offset}};
    }

    destination get_wormhole_arrival_destination(unit* source_gravity_well, unit* destination_gravity_well,
                                                 const unit_position_source& source)
    {
        VELK_ASSERT(source_gravity_well != nullptr && source_gravity_well->is_gravity_well());
        VELK_ASSERT(destination_gravity_well != nullptr && destination_gravity_well->is_gravity_well());
        if (destination_gravity_well == nullptr || !destination_gravity_well->is_gravity_well())
        {
            return {};
        }
        const unit* destination_wormhole = unit_move_planning_detail::find_wormhole_fixture(*destination_gravity_well);
        VELK_ASSERT(destination_wormhole != nullptr);
        if (destination_wormhole == nullptr)
        {
            return {};
        }
        const float3 offset =
            (source.get_position(*destination_wormhole) - source.get_position(*destination_gravity_well)).to_float3();
        return destination{destination_gravity_well, galaxy_offset{galaxy_offset_space::global, offset}};
    }

    namespace unit_move_planning_detail
    {
        destination calculate_exit_destination(const simulation& simulation, const unit_move_segment& segment,
                                               const unit& mover)
        {
            const unit_position_source& source = unit_position_source::get_default();
            const double3 position = mover.get_position();
            unit* well = segment.source_gravity_well;
            if (well == nullptr || well->get_gravity_well_data() == nullptr)
            {
                return {};
            }
            const gravity_well_data& data = *well->get_gravity_well_data();
            double3 jump_position = position;
            using status = unit_move_segment_exit_gravity_well_status;
            if (segment.exit_gravity_well_status == status::none ||
                segment.exit_gravity_well_status == status::go_to_jump_position)
            {
                std::optional<gravity_well_jump_node> node = segment.jump_node;
                if (!node.has_value() && segment.destination.has_value())
                {
                    node = data.get_edge_point_toward_gravity_well(*segment.destination.target, source);
                }
                if (!node.has_value())
                {
                    VELK_LOG("WARNING: no exit_jump_node found. unit={}", mover.to_string());
                }
                else
                {
                    const world_capsule capsule = gravity_well_jump_node::make_world_capsule(*node, source);
                    const float3 r = (position - capsule.origin).to_float3();
                    const line_segment axis{{}, capsule.direction_with_magnitude};
                    const f32 lateral = length(r - axis.get_closest_point(r, true));
                    if (!(lateral <= capsule.radius && !data.is_position_in_move_area(0, position)))
                    {
                        // A member lines up on its leader's exit, in its place
                        // of the formation turned along the jump.
                        const formation* joined = find_thread_safe_formation(simulation, mover);
                        const unit* leader = joined != nullptr ? joined->get_leader() : nullptr;
                        if (leader != nullptr && leader != &mover &&
                            leader->get_current_gravity_well() == mover.get_current_gravity_well() &&
                            mover.get_current_gravity_well() == well)
                        {
                            const f32 axis_length = length(capsule.direction_with_magnitude);
                            const float3 direction = axis_length > 1e-6f
                                                         ? capsule.direction_with_magnitude / axis_length
                                                         : float3{1.f, 0.f, 0.f};
                            jump_position = gravity_well_data::get_jump_node_exit_position(
                                                *node, source.get_position(*leader), 0.f, source) +
                                            formation_member_offset_rotation(mover.get_formation_member(), direction);
                        }
                        else
                        {
                            jump_position =
                                gravity_well_data::get_jump_node_exit_position(*node, position, 0.f, source);
                        }
                    }
                }
            }
            return destination{
                well, galaxy_offset{galaxy_offset_space::global, (jump_position - well->get_position()).to_float3()}};
        }

        // A go-to with a formation direction places the member at its
        // offset turned along that direction, in world axes; a plain order
        // into a gravity well keeps its point.
        destination add_formation_offset(const unit_move_segment& segment, const unit& mover, destination result)
        {
            if (!segment.formation_direction.has_value() || !result.has_value() ||
                (!segment.destination.offset.has_value() && segment.destination.target->is_gravity_well()))
            {
                return result;
            }
            const float3 base = result.offset.has_value()
                                    ? galaxy_offset::to_global(*result.offset, result.target->get_transform().basis)
                                    : float3{};
            result.offset = galaxy_offset{
                galaxy_offset_space::global,
                base + formation_member_offset_rotation(mover.get_formation_member(), *segment.formation_direction)};
            return result;
        }

        destination calculate_enter_wormhole_destination(const unit_move_segment& segment, const unit& mover)
        {
            unit* wormhole_fixture = segment.source_gravity_well != nullptr &&
                                             segment.source_gravity_well->get_gravity_well_data() != nullptr
                                         ? find_wormhole_fixture(*segment.source_gravity_well)
                                         : nullptr;
            VELK_ASSERT(wormhole_fixture != nullptr);
            if (wormhole_fixture == nullptr)
            {
                return segment.destination;
            }
            const float3 d = (mover.get_position() - wormhole_fixture->get_position()).to_float3();
            const f32 fixture_radius = wormhole_fixture->get_definition()->spatial.radius;
            // The fixture's sphere about its own centre.
            if (length(d) <= fixture_radius)
            {
                return destination{wormhole_fixture, galaxy_offset{galaxy_offset_space::global, d}};
            }
            const f32 d_length = length(d);
            if (d_length <= 1e-6f)
            {
                return segment.destination;
            }
            return destination{wormhole_fixture,
                               galaxy_offset{galaxy_offset_space::global, d * (fixture_radius / d_length)}};
        }
    } // namespace unit_move_planning_detail

    destination unit_move_segment::calculate_destination(simulation& simulation, const unit& mover,
                                                         const unit_move& move) const
    {
        (void)simulation;
        (void)move;
        if (!is_calculate_destination_enabled)
        {
            return destination;
        }
        const unit_position_source& source = unit_position_source::get_default();
        switch (type)
        {
        case unit_move_segment_type::go_to_target: {
            if (!destination.has_value())
            {
                return destination;
            }
            const unit& target = *destination.target;
            if (!target.is_gravity_well() && target.get_current_gravity_well() == nullptr)
            {
                if (target.get_destination_gravity_well() == nullptr)
                {
                    return {};
                }
                return unit_move_planning_detail::add_formation_offset(
                    *this, mover,
                    get_hyperspace_arrival_destination(simulation, target, nullptr,
                                                       target.get_destination_gravity_well(), source));
            }
            return unit_move_planning_detail::add_formation_offset(
                *this, mover,
                get_relative_destination(destination, &mover, mover.get_position(), relative_destination,
                                         formation_direction, range, accept_closer_range));
        }
        case unit_move_segment_type::exit_gravity_well:
            return unit_move_planning_detail::calculate_exit_destination(simulation, *this, mover);
        case unit_move_segment_type::enter_wormhole:
            return unit_move_planning_detail::calculate_enter_wormhole_destination(*this, mover);
        case unit_move_segment_type::hyperspace_to_target:
            VELK_ASSERT(destination.has_value());
            return get_hyperspace_arrival_destination(simulation, mover, source_gravity_well, destination.target,
                                                      source);
        case unit_move_segment_type::wormhole_travel_to_target:
            return get_wormhole_arrival_destination(source_gravity_well, destination.target, source);
        default:
            return destination;
        }
    }
} // namespace velk
