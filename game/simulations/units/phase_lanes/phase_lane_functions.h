#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // Two normal lanes that cross: the lane tested (ends a and b) and the
    // other lane.
    struct lane_lane_intersection
    {
        unit* phase_lane_a = nullptr;
        unit* phase_lane_b = nullptr;
        unit* gravity_well_a = nullptr;
        unit* gravity_well_b = nullptr;

        friend bool operator==(const lane_lane_intersection&, const lane_lane_intersection&) = default;
    };

    // A lane a-b with a shorter lane a-c in almost the same direction at a.
    struct lane_bad_angle
    {
        unit* phase_lane = nullptr;
        unit* gravity_well_a = nullptr;
        unit* gravity_well_b = nullptr;
        unit* gravity_well_c = nullptr;

        friend bool operator==(const lane_bad_angle&, const lane_bad_angle&) = default;
    };

    // A lane a-b that passes through another gravity well.
    struct lane_gravity_well_intersection
    {
        unit* phase_lane = nullptr;
        unit* gravity_well = nullptr;
        unit* gravity_well_a = nullptr;
        unit* gravity_well_b = nullptr;

        friend bool operator==(const lane_gravity_well_intersection&, const lane_gravity_well_intersection&) = default;
    };

    // The planar tests the lane upkeep repairs with (x and z only). A lane to
    // skip, when given, must join a and b.

    // The first live normal lane of the list that crosses the segment a-b;
    // lanes sharing an end with a or b, nearly parallel lanes and lanes of a
    // different star system than a-b's own never cross.
    std::optional<lane_lane_intersection> find_lane_lane_intersection(const std::vector<unit*>& normal_phase_lanes,
                                                                      unit* phase_lane, unit& a, unit& b);
    // The first live normal lane a-c of a whose far end lies nearer than b
    // within pi/8 of the direction to b.
    std::optional<lane_bad_angle> find_lane_bad_angle(unit* phase_lane, unit& a, unit& b);
    // The first gravity well of the list (not a or b) whose lane circle the
    // segment a-b enters or leaves.
    std::optional<lane_gravity_well_intersection> find_lane_gravity_well_intersection(
        const std::vector<unit*>& gravity_wells, unit* phase_lane, unit& a, unit& b);

    // Whether a new normal lane a-b may be added: distinct wells without a
    // live lane between them, one of which saw its lanes change after the
    // start, close enough, far apart in the lane graph, and crossing no lane
    // and no well. Reads only; safe in parallel.
    bool is_new_phase_lane_valid(simulation& simulation, unit& a, unit& b);

    // The phase-lane step of the tick, in its order.

    // New lanes from the bucket's wells to every well that passes the test;
    // true when it added any.
    bool try_add_new_phase_lanes(simulation& simulation, const std::vector<unit*>& bucket,
                                 const std::vector<unit*>& gravity_wells);
    // Replaces crossing lanes, lanes at a bad angle and lanes through wells,
    // in at most 1 + max_extra_passes passes; true when it marked, revived
    // or created any lane.
    bool fixup_invalid_phase_lanes(simulation& simulation, const std::vector<unit*>& bucket, u32 max_extra_passes);
    // Whether a lane marked at the tick is released now: at tick 0, in the
    // game's first seconds (fewer than the duration), in the tick that made
    // it, or once its mark is more than the duration (seconds) old.
    bool is_marked_phase_lane_due_for_release(simulation_tick now, simulation_tick creation_tick,
                                              simulation_tick marked_tick, f32 duration);
    // Releases the marked lanes whose mark is old enough; true when it
    // released any.
    bool release_phase_lanes_marked_for_delete(simulation& simulation);
    // The wells' buffs, the players' detection and the units' moves hear
    // that the lane graph changed.
    void move_handle_phase_lanes_changed(simulation& simulation);
} // namespace velk
