#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class simulation;
    class unit;
    class unit_spatial_and_collision_manager;
    struct gravity_well_spatial_data;

    // Which of two overlapping colliding units pushes the other: for two
    // distinct units exactly one of can_displace(a, b) and can_displace(b, a)
    // holds. The first rule that separates them decides: a unit without a
    // collision rank over a ranked one, then the higher rank; the larger
    // radius; a unit with orders over one without; the greater linear speed;
    // the greater id.
    bool can_displace(const unit& displacer, const unit& displaced);

    // The edge distance, or -0.001 when the displaced unit is a torpedo fast
    // enough to pass through the displacer within the next 0.1 s.
    f32 refine_edge_to_edge_distance_for_torpedo(f32 edge_to_edge_distance, const unit& displacer,
                                                 const unit& displaced);

    // Tests the pair exactly (spheres, then the displacer's box) and, when
    // they overlap and the flags let the displacer push, proposes a push of
    // the displaced unit to the manager. Coincident centres push along a
    // direction drawn from a stream seeded with the displaced unit's id.
    void collide(unit_spatial_and_collision_manager& manager, unit& displacer, unit& displaced);

    // One well's spatial update: the dead units past their lingering time
    // leave the lists, every unit's spatial record is rebuilt, the list is
    // sorted along the axis of larger spread and swept for the units each
    // may push, and every player record's grids are rebuilt. Returns the
    // sorted list.
    const std::vector<unit*>& update_gravity_well_spatial_data(simulation& simulation, unit& gravity_well,
                                                               bool is_parallel);

    // The tick after which a dead unit no longer collides: its death tick
    // plus its definition's lingering seconds in ticks (rounded up, at
    // 99.99999 ticks a second).
    u64 get_last_colliding_tick(u32 death_tick, f32 can_collide_duration_after_death);

    // The sweep over a sorted list: every pair whose projected boxes overlap
    // is found once and appended to the pushing unit's potential list. The
    // axis is 0 (x) or 2 (z).
    void build_potential_units_to_displace(const std::vector<unit*>& sorted_units, u32 axis, bool is_parallel);
} // namespace velk
