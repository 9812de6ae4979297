#pragma once

#include "game/simulations/core/destination.h"
#include "game/simulations/units/movement/unit_move_segment.h"

#include <optional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;
    class unit_move;
    class unit_move_segments;
    class unit_position_source;

    // Where around its target the mover stops: at range from the target's
    // surface on the chosen side, turned by the relative offset, led by the
    // target's velocity (one second ahead).
    destination get_relative_destination(const destination& raw_destination, const unit* mover,
                                         const double3& mover_position,
                                         const unit_move_relative_destination& relative_destination,
                                         const std::optional<float3>& formation_direction, f32 range,
                                         bool accept_closer_range);
    // Where a jump into the destination well arrives: its edge toward the
    // source well (toward the unit itself without one), plus a formation
    // member's offset turned along the jump.
    destination get_hyperspace_arrival_destination(const simulation& simulation, const unit& mover,
                                                   unit* source_gravity_well, unit* destination_gravity_well,
                                                   const unit_position_source& source);
    // The destination well's first wormhole fixture.
    destination get_wormhole_arrival_destination(unit* source_gravity_well, unit* destination_gravity_well,
                                                 const unit_position_source& source);
    // Builds the plan for the go-to segment along the path of wells: a
    // phase-lane or wormhole hop between each pair, then the go-to. Without a
    // move (previews) the segments keep invalid ids and nothing is linked.
    void plan_path_to_destination(unit_move_segments& list, unit_move* move, simulation& simulation, unit& mover,
                                  const unit_move_segment& go_to_target_segment, const std::vector<unit*>& path);
} // namespace velk
