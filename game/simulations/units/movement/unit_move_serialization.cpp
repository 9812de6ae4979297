#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace unit_move_serialization_detail
    {
        // The most segments one list may hold in state data: every element
        // is read in place, so the list must never grow while it is read.
        constexpr u64 max_list_size = detail::max_unverified_reserve<unit_move_segment>;

        void serialize_segments(serializer& s, std::string_view key, unit_move_segments& list)
        {
            begin_object(s, key);
            serialize_vector(s, "segments", list.get_array(), {}, max_list_size);
            end_object(s);
        }

        u32 make_segments_checksum(const unit_move_segments& list)
        {
            return make_list_checksum(list.get_array(),
                                      [](const unit_move_segment& each) { return make_checksum(each); });
        }
    } // namespace unit_move_serialization_detail

    void serialize(serializer& s, unit_move& move)
    {
        using namespace unit_move_serialization_detail;
        VELK_ASSERT(!move._change_gravity_well_and_phase_lane_request.has_value());
        serialize(s, "is_jump_with_formation_enabled", move.is_jump_with_formation_enabled);
        serialize_raw_id(s, "next_segment_id", move.next_segment_id);
        serialize_segments(s, "segments", move._segments);
        detail::serialize_optional_using(
            s, "collision_avoidance_state", move._collision_avoidance_state,
            [](serializer& s, std::string_view key, unit_move_collision_avoidance_state& state) {
                begin_object(s, key);
                serialize(s, state.segment);
                serialize_capsule(s, "moving_unit_destination_capsule", state.moving_unit_destination_capsule);
                serialize_sphere(s, "blocking_unit_sphere", state.blocking_unit_sphere);
                end_object(s);
            });
        serialize(s, "pause_non_collision_avoidance_segments", move.pause_non_collision_avoidance_segments);
        serialize(s, "pause_non_collision_avoidance_segments_position",
                  move.pause_non_collision_avoidance_segments_position);
        serialize_segments(s, "event_physics_segments", move._event_physics_segments);
        serialize_segments(s, "flight_pattern_segments", move._flight_pattern_segments);
        serialize(s, "synchronize_formation_children_to_leader", move.synchronize_formation_children_to_leader);
        serialize_finite(s, "angle_dist_to_charge", move.angle_dist_to_charge);
        begin_fixed_size_array(s, "last_flight_pattern_condition_type_ticks", 2, true);
        for (simulation_tick& each : move.last_flight_pattern_condition_type_ticks)
        {
            serialize_raw_id_element(s, each);
        }
        end_array(s);
    }

    u32 make_checksum(const unit_move& move)
    {
        using namespace unit_move_serialization_detail;
        VELK_ASSERT(!move._change_gravity_well_and_phase_lane_request.has_value());
        u32 checksum = (move.is_jump_with_formation_enabled ? 1u : 0u) + move.next_segment_id.raw_value();
        checksum += make_segments_checksum(move._segments);
        if (move._collision_avoidance_state.has_value())
        {
            const unit_move_collision_avoidance_state& state = *move._collision_avoidance_state;
            checksum +=
                make_checksum(state.segment) + fletcher32_of(state.moving_unit_destination_capsule.axis.origin) +
                fletcher32_of(state.moving_unit_destination_capsule.axis.direction_with_magnitude) +
                fletcher32_of(state.moving_unit_destination_capsule.radius) +
                fletcher32_of(state.blocking_unit_sphere.center) + fletcher32_of(state.blocking_unit_sphere.radius);
        }
        const gravity_well_position& paused = move.pause_non_collision_avoidance_segments_position;
        checksum += (move.pause_non_collision_avoidance_segments ? 1u : 0u) +
                    (paused.gravity_well != nullptr ? paused.gravity_well->get_id().raw_value() : 0u) +
                    static_cast<u32>(paused.offset.space) + fletcher32_of(paused.offset.offset);
        checksum += make_segments_checksum(move._event_physics_segments) +
                    make_segments_checksum(move._flight_pattern_segments);
        checksum +=
            (move.synchronize_formation_children_to_leader ? 1u : 0u) + fletcher32_of(move.angle_dist_to_charge);
        checksum += make_list_checksum(move.last_flight_pattern_condition_type_ticks,
                                       [](simulation_tick tick) { return tick.raw_value(); });
        return checksum;
    }
} // namespace velk
