#include "game/simulations/units/movement/unit_move_segment.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"
#include "engine/utility/enum_name_table.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

#include <fmt/format.h>

#include <array>

namespace velk
{
    std::string_view to_string(unit_move_segment_type type)
    {
        static constexpr std::array<std::string_view, 13> names = {"none",
                                                                   "go_to_target",
                                                                   "exit_gravity_well",
                                                                   "enter_wormhole",
                                                                   "hyperspace_to_target",
                                                                   "wormhole_travel_to_target",
                                                                   "do_flight_pattern",
                                                                   "face_direction",
                                                                   "brake_to_stop",
                                                                   "orbit_target",
                                                                   "stabilize_linear_velocity",
                                                                   "attract_to_position",
                                                                   "repel_from_position"};
        return name_from_table(names, static_cast<u64>(type));
    }

    std::string_view to_string(unit_move_segment_context context)
    {
        static constexpr std::array<std::string_view, 4> names = {"normal", "event_physics", "flight_pattern",
                                                                  "collision_avoidance"};
        return name_from_table(names, static_cast<u64>(context));
    }

    std::string_view to_string(unit_move_segment_exit_gravity_well_status status)
    {
        static constexpr std::array<std::string_view, 5> names = {
            "none", "go_to_jump_position", "rotate_to_charge", "wait_for_formation_ready_to_jump", "hyperspace_charge"};
        return name_from_table(names, static_cast<u64>(status));
    }

    bool unit_move_segment::owns_physics_goal(const unit& mover) const
    {
        const unit_physics_data* data = mover.get_physics_data_handle().try_get_ptr();
        return data != nullptr && id.has_value() && data->goal.move_segment_id == id;
    }

    bool unit_move_segment::is_locked_now(const unit& mover) const
    {
        return type == unit_move_segment_type::hyperspace_to_target && owns_physics_goal(mover);
    }

    bool does_destination_require_unit_link(const destination& target)
    {
        return target.target != nullptr && !target.target->is_gravity_well();
    }

    unit* get_destination_gravity_well_of(const destination& target)
    {
        if (target.target == nullptr)
        {
            return nullptr;
        }
        if (target.target->is_gravity_well())
        {
            return target.target;
        }
        if (target.target->get_current_gravity_well() != nullptr)
        {
            return target.target->get_current_gravity_well();
        }
        return target.target->get_destination_gravity_well();
    }

    void unit_move_segment::begin(simulation& simulation, unit& mover) const
    {
        if (does_destination_require_unit_link(destination))
        {
            simulation.get_units().get_unit_link_change_manager().add_change(unit_link_change_kind::add, mover,
                                                                             *destination.target);
        }
    }

    bool unit_move_segment::is_go_to_wormhole_fixture() const
    {
        const unit* target = destination.target;
        return type == unit_move_segment_type::go_to_target && target != nullptr &&
               target->get_current_gravity_well() != nullptr && target->get_gravity_well_fixture_data() != nullptr &&
               target->get_definition()->gravity_well_fixture != nullptr &&
               target->get_definition()->gravity_well_fixture->is_wormhole;
    }

    unit* unit_move_segment::get_wormhole_destination_gravity_well() const
    {
        VELK_ASSERT(is_go_to_wormhole_fixture());
        const unit* wormhole_fixture_gravity_well =
            destination.target != nullptr ? destination.target->get_current_gravity_well() : nullptr;
        VELK_ASSERT(wormhole_fixture_gravity_well != nullptr);
        if (wormhole_fixture_gravity_well == nullptr)
        {
            return nullptr;
        }
        const std::vector<unit*>& lanes =
            wormhole_fixture_gravity_well->get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::wormhole);
        if (lanes.empty())
        {
            return nullptr;
        }
        return lanes.front()->get_phase_lane_data()->get_other_gravity_well(wormhole_fixture_gravity_well);
    }

    bool unit_move_segment::is_destination_followable(const unit& mover) const
    {
        if (!destination.has_value() || destination.offset.has_value())
        {
            return false;
        }
        if (const fleet_data* fleet = destination.target->get_fleet_data())
        {
            return fleet->get_leader() != &mover;
        }
        const unit_physics_definition* physics = destination.target->get_definition()->physics.get();
        return physics != nullptr && physics->can_move_linear;
    }

    bool unit_move_segment::can_replan(simulation& simulation, const unit& mover) const
    {
        switch (type)
        {
        case unit_move_segment_type::exit_gravity_well:
        case unit_move_segment_type::enter_wormhole:
        case unit_move_segment_type::hyperspace_to_target:
        case unit_move_segment_type::wormhole_travel_to_target:
            return true;
        case unit_move_segment_type::go_to_target:
            break;
        default:
            return false;
        }
        if (!destination.has_value() || !allow_hyperspace ||
            get_destination_gravity_well_of(destination) == mover.get_current_gravity_well())
        {
            return false;
        }
        const unit* target = destination.target;
        if (destination.offset.has_value() || target->is_gravity_well() ||
            target->get_gravity_well_fixture_data() != nullptr || mover.get_owner_player() == nullptr)
        {
            return true;
        }
        return is_unit_detected_by_player(simulation, *target, mover.get_owner_player()->get_player_index());
    }

    void unit_move_segment::end(simulation& simulation, unit& mover)
    {
        if (does_destination_require_unit_link(destination))
        {
            simulation.get_units().get_unit_link_change_manager().add_change(unit_link_change_kind::remove, mover,
                                                                             *destination.target);
        }
        if (owns_physics_goal(mover))
        {
            mover.get_physics_data().clear_goal(simulation, mover);
        }
    }

    void unit_move_segment::renew_id(simulation& simulation, unit& mover, unit_move_segment_id new_id)
    {
        if (owns_physics_goal(mover))
        {
            mover.get_physics_data().clear_goal(simulation, mover);
        }
        id = new_id;
    }

    std::string unit_move_segment::to_string() const
    {
        std::string text = fmt::format("{}:{}:{}", velk::to_string(type), velk::to_string(context), id);
        if (type == unit_move_segment_type::exit_gravity_well)
        {
            text += fmt::format(":{}", velk::to_string(exit_gravity_well_status));
        }
        if (destination.has_value())
        {
            text += fmt::format(" -> {}", destination.to_string());
        }
        return text;
    }

    f32 get_event_physics_priority(unit_move_segment_type type)
    {
        switch (type)
        {
        case unit_move_segment_type::go_to_target:
        case unit_move_segment_type::do_flight_pattern:
        case unit_move_segment_type::face_direction:
        case unit_move_segment_type::orbit_target:
        case unit_move_segment_type::stabilize_linear_velocity:
            return 0.f;
        case unit_move_segment_type::brake_to_stop:
            return 1.f;
        case unit_move_segment_type::attract_to_position:
            return 2.f;
        case unit_move_segment_type::repel_from_position:
            return 3.f;
        case unit_move_segment_type::exit_gravity_well:
        case unit_move_segment_type::enter_wormhole:
        case unit_move_segment_type::hyperspace_to_target:
        case unit_move_segment_type::wormhole_travel_to_target:
            VELK_ASSERT(false);
            return -1.f;
        case unit_move_segment_type::none:
        case unit_move_segment_type::count:
            break;
        }
        return -1.f;
    }

    namespace unit_move_segment_detail
    {
        void serialize_scalars_with_presence(serializer& s, std::string_view key,
                                             std::optional<unit_physics_move_limits_scalars>& scalars)
        {
            // A present value read starts from eight 1.0 values.
            detail::serialize_optional_using(s, key, scalars,
                                             [](serializer& s, std::string_view key,
                                                unit_physics_move_limits_scalars& value) { serialize(s, key, value); });
        }

        void serialize_start_basis(serializer& s, galaxy_transform& basis)
        {
            begin_object(s, "start_basis");
            serialize_double3(s, "position", basis.position);
            serialize_finite_float3x3(s, "rotation", basis.basis);
            end_object(s);
        }

        void serialize_relative_destination(serializer& s, unit_move_relative_destination& relative)
        {
            begin_object(s, "relative_destination");
            serialize_enum_by_value(s, "type", relative.type);
            serialize_finite_float3(s, "target_offset", relative.target_offset);
            end_object(s);
        }

        void serialize_flight_pattern(serializer& s, unit_move_segment_flight_pattern& pattern)
        {
            begin_object(s, "flight_pattern");
            serialize_finite_float3(s, "forward", pattern.forward);
            serialize_finite_float3(s, "up", pattern.up);
            serialize_finite_float3(s, "linear_direction", pattern.linear_direction);
            serialize(s, "stop_at_goal", pattern.stop_at_goal);
            serialize_scalars_with_presence(s, "move_limits_scalars", pattern.move_limits_scalars);
            end_object(s);
        }

        void serialize_jump_node(serializer& s, std::optional<gravity_well_jump_node>& jump_node)
        {
            detail::serialize_optional_using(s, "jump_node", jump_node,
                                             [](serializer& s, std::string_view key, gravity_well_jump_node& node) {
                                                 begin_object(s, key);
                                                 serialize_capsule(s, "capsule", node.capsule);
                                                 serialize_entity_ptr(s, "gravity_well", node.gravity_well);
                                                 end_object(s);
                                             });
        }

        u32 entity_id_of(const unit* target)
        {
            return target != nullptr ? target->get_id().raw_value() : 0u;
        }

        u32 make_destination_checksum(const velk::destination& value)
        {
            u32 checksum = 0;
            if (value.offset.has_value())
            {
                checksum += fletcher32_of(value.offset->offset) + static_cast<u32>(value.offset->space);
            }
            return checksum + entity_id_of(value.target);
        }
    } // namespace unit_move_segment_detail

    void serialize(serializer& s, unit_move_segment& segment)
    {
        using namespace unit_move_segment_detail;
        serialize_raw_id(s, "id", segment.id);
        serialize_enum_by_value(s, "type", segment.type);
        serialize_enum_by_value(s, "context", segment.context);
        serialize_raw_id(s, "create_tick", segment.create_tick);
        serialize_start_basis(s, segment.start_basis);
        serialize_entity_ptr(s, "source_gravity_well", segment.source_gravity_well);
        serialize_scalars_with_presence(s, "move_limits_scalars", segment.move_limits_scalars);
        serialize(s, "destination", segment.destination);
        serialize_relative_destination(s, segment.relative_destination);
        serialize(s, "is_calculate_destination_enabled", segment.is_calculate_destination_enabled);
        serialize(s, "is_change_gravity_well_to_destination_enabled",
                  segment.is_change_gravity_well_to_destination_enabled);
        detail::serialize_optional_using(s, "formation_direction", segment.formation_direction,
                                         &serialize_finite_float3);
        serialize_finite(s, "range", segment.range);
        serialize(s, "accept_closer_range", segment.accept_closer_range);
        serialize(s, "stop_at_destination", segment.stop_at_destination);
        serialize(s, "allow_hyperspace", segment.allow_hyperspace);
        serialize(s, "check_is_gravity_well_existence_known", segment.check_is_gravity_well_existence_known);
        serialize(s, "do_threat_avoidance_pathing", segment.do_threat_avoidance_pathing);
        serialize(s, "follow_target", segment.follow_target);
        serialize_with_default(s, "synchronized_formation_id", segment.synchronized_formation_id,
                               unit_move_formation_id{});
        serialize_with_default(s, "finished_tick", segment.finished_tick, simulation_tick{});
        serialize_flight_pattern(s, segment.flight_pattern);
        serialize_finite_float3(s, "forward", segment.forward);
        serialize_finite_float3(s, "up", segment.up);
        serialize(s, "do_banking", segment.do_banking);
        serialize_jump_node(s, segment.jump_node);
        serialize_enum_by_value(s, "exit_gravity_well_status", segment.exit_gravity_well_status);
        serialize_finite(s, "orbit_roll_angle", segment.orbit_roll_angle);
        serialize(s, "alignment", segment.alignment);
        serialize_finite(s, "initial_linear_speed", segment.initial_linear_speed);
        serialize_finite(s, "max_linear_speed", segment.max_linear_speed);
        serialize_finite(s, "time_to_max_linear_speed", segment.time_to_max_linear_speed);
        serialize(s, "calculated_destination", segment.calculated_destination);
    }

    u32 make_checksum(const unit_move_segment& segment)
    {
        using namespace unit_move_segment_detail;
        const auto flag = [](bool value) { return value ? 1u : 0u; };
        u32 checksum = segment.id.raw_value() + static_cast<u32>(segment.type) + static_cast<u32>(segment.context) +
                       segment.create_tick.raw_value();
        checksum += fletcher32_of(segment.start_basis.position.x) + fletcher32_of(segment.start_basis.position.y) +
                    fletcher32_of(segment.start_basis.position.z) + fletcher32_of(segment.start_basis.basis);
        checksum += entity_id_of(segment.source_gravity_well);
        if (segment.move_limits_scalars.has_value())
        {
            checksum += make_checksum(*segment.move_limits_scalars);
        }
        checksum += make_destination_checksum(segment.destination);
        checksum += fletcher32_of(segment.relative_destination.target_offset) +
                    static_cast<u32>(segment.relative_destination.type);
        checksum += flag(segment.is_calculate_destination_enabled) +
                    flag(segment.is_change_gravity_well_to_destination_enabled);
        if (segment.formation_direction.has_value())
        {
            checksum += fletcher32_of(*segment.formation_direction);
        }
        checksum += fletcher32_of(segment.range);
        checksum += flag(segment.accept_closer_range) + flag(segment.stop_at_destination) +
                    flag(segment.allow_hyperspace) + flag(segment.check_is_gravity_well_existence_known) +
                    flag(segment.do_threat_avoidance_pathing) + flag(segment.follow_target);
        checksum += segment.synchronized_formation_id.raw_value() + segment.finished_tick.raw_value();
        const unit_move_segment_flight_pattern& pattern = segment.flight_pattern;
        checksum += fletcher32_of(pattern.forward) + fletcher32_of(pattern.up) +
                    fletcher32_of(pattern.linear_direction) + flag(pattern.stop_at_goal);
        if (pattern.move_limits_scalars.has_value())
        {
            checksum += make_checksum(*pattern.move_limits_scalars);
        }
        checksum += fletcher32_of(segment.forward) + fletcher32_of(segment.up) + flag(segment.do_banking);
        if (segment.jump_node.has_value())
        {
            checksum += fletcher32_of(segment.jump_node->capsule.axis.origin) +
                        fletcher32_of(segment.jump_node->capsule.axis.direction_with_magnitude) +
                        fletcher32_of(segment.jump_node->capsule.radius) +
                        entity_id_of(segment.jump_node->gravity_well);
        }
        checksum += static_cast<u32>(segment.exit_gravity_well_status) + fletcher32_of(segment.orbit_roll_angle);
        checksum += make_checksum(segment.alignment);
        checksum += fletcher32_of(segment.initial_linear_speed) + fletcher32_of(segment.max_linear_speed) +
                    fletcher32_of(segment.time_to_max_linear_speed);
        return checksum + make_destination_checksum(segment.calculated_destination);
    }

    unit_move_segment make_go_to_target_segment(
        const simulation& simulation, unit_move_segment_context context, unit_move_segment_id id,
        const galaxy_transform& start_basis, const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
        const velk::destination& destination, const unit_move_relative_destination& relative_destination,
        const std::optional<float3>& formation_direction, f32 range, bool accept_closer_range, bool stop_at_destination,
        bool allow_hyperspace, bool check_is_gravity_well_existence_known, bool do_threat_avoidance_pathing,
        bool follow_target, unit_move_formation_id synchronized_formation_id)
    {
        VELK_ASSERT(destination.has_value());
        unit_move_segment segment;
        segment.id = id;
        segment.type = unit_move_segment_type::go_to_target;
        segment.context = context;
        segment.create_tick = simulation.get_current_tick();
        segment.start_basis = start_basis;
        segment.move_limits_scalars = move_limits_scalars;
        segment.destination = destination;
        segment.relative_destination = relative_destination;
        segment.formation_direction = formation_direction;
        segment.range = range;
        segment.accept_closer_range = accept_closer_range;
        segment.stop_at_destination = stop_at_destination;
        segment.allow_hyperspace = allow_hyperspace;
        segment.check_is_gravity_well_existence_known = check_is_gravity_well_existence_known;
        segment.do_threat_avoidance_pathing = do_threat_avoidance_pathing;
        segment.follow_target = follow_target;
        segment.synchronized_formation_id = synchronized_formation_id;
        return segment;
    }

    unit_move_segment make_hyperspace_to_target_segment(const simulation& simulation, unit_move_segment_context context,
                                                        unit_move_segment_id id, const galaxy_transform& start_basis,
                                                        unit* source_gravity_well,
                                                        const velk::destination& target_destination,
                                                        bool is_calculate_destination_enabled,
                                                        bool is_change_gravity_well_to_destination_enabled)
    {
        VELK_ASSERT(target_destination.has_value());
        // The target is a gravity well: never linked.
        VELK_ASSERT(target_destination.target->is_gravity_well());
        unit_move_segment segment;
        segment.id = id;
        segment.type = unit_move_segment_type::hyperspace_to_target;
        segment.context = context;
        segment.create_tick = simulation.get_current_tick();
        segment.start_basis = start_basis;
        segment.source_gravity_well = source_gravity_well;
        segment.destination = target_destination;
        segment.is_calculate_destination_enabled = is_calculate_destination_enabled;
        segment.is_change_gravity_well_to_destination_enabled = is_change_gravity_well_to_destination_enabled;
        return segment;
    }

    unit_move_segment make_go_to_target_segment_for_unit(const simulation& simulation,
                                                         unit_move_segment_context context, unit_move_segment_id id,
                                                         const unit& mover, const velk::destination& destination)
    {
        return make_go_to_target_segment(simulation, context, id, mover.get_transform(), std::nullopt, destination, {},
                                         std::nullopt, 0.f, true, true, true, true, true, false, {});
    }
} // namespace velk
