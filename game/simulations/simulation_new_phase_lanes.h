#pragma once

#include "engine/utility/integer_types.h"

#include <functional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // Two gravity wells a new phase lane may join, the one with the smaller
    // entity id first, so that a pair found from either end is one pair.
    struct new_phase_lane_pair
    {
        unit* gravity_well_a = nullptr;
        unit* gravity_well_b = nullptr;

        friend bool operator==(const new_phase_lane_pair&, const new_phase_lane_pair&) = default;
    };

    // The pair of the two wells, ordered by entity id.
    new_phase_lane_pair make_new_phase_lane_pair(unit& gravity_well, unit& other_gravity_well);

    // The pair's hash, fixed in its bits: from 0, hash_combine of the first
    // well's id, then of the second's. Both ids must have a value.
    u64 hash_new_phase_lane_pair(const new_phase_lane_pair& pair);

    // Whether a lane from the source well to the candidate may be made. Only
    // reads: it is called from several threads at once.
    using new_phase_lane_test = std::function<bool(const unit& source, const unit& candidate)>;

    // Tests every candidate against each source in turn, the candidates of
    // one source in a parallel section (static chunks, the random stream
    // locked around all of them, also when there are none), and gathers the
    // accepted pairs in a concurrent set. The set's order depends on hashing
    // and timing, so the pairs come back sorted by the first well's id, then
    // the second's.
    std::vector<new_phase_lane_pair> find_new_phase_lane_pairs(simulation& simulation,
                                                               const std::vector<unit*>& sources,
                                                               const std::vector<unit*>& candidates,
                                                               const new_phase_lane_test& is_new_phase_lane_valid);

    // Stages a normal lane for each pair in the given order (with the audit
    // line "Creating Phase Lane (a,b)"), then commits the staged units, so
    // lanes and their ids come out in the same order on every peer. Nothing
    // happens for no pairs.
    void create_new_phase_lanes(simulation& simulation, const std::vector<new_phase_lane_pair>& pairs);
} // namespace velk
