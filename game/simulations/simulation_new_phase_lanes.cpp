#include "game/simulations/simulation_new_phase_lanes.h"

#include "engine/utility/hash_combine.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>
#include <tbb/concurrent_unordered_set.h>

#include <algorithm>

namespace velk
{
    namespace simulation_new_phase_lanes_detail
    {
        struct pair_hash
        {
            std::size_t operator()(const new_phase_lane_pair& pair) const
            {
                return static_cast<std::size_t>(hash_new_phase_lane_pair(pair));
            }
        };

        // First well's id, then second well's id, ascending.
        bool is_pair_before(const new_phase_lane_pair& a, const new_phase_lane_pair& b)
        {
            if (a.gravity_well_a->get_id() != b.gravity_well_a->get_id())
            {
                return a.gravity_well_a->get_id() < b.gravity_well_a->get_id();
            }
            return a.gravity_well_b->get_id() < b.gravity_well_b->get_id();
        }
    } // namespace simulation_new_phase_lanes_detail

    new_phase_lane_pair make_new_phase_lane_pair(unit& gravity_well, unit& other_gravity_well)
    {
        if (other_gravity_well.get_id() < gravity_well.get_id())
        {
            return {&other_gravity_well, &gravity_well};
        }
        return {&gravity_well, &other_gravity_well};
    }

    u64 hash_new_phase_lane_pair(const new_phase_lane_pair& pair)
    {
        u64 hash = 0;
        hash_combine(hash, pair.gravity_well_a->get_id());
        hash_combine(hash, pair.gravity_well_b->get_id());
        return hash;
    }

    std::vector<new_phase_lane_pair> find_new_phase_lane_pairs(simulation& simulation,
                                                               const std::vector<unit*>& sources,
                                                               const std::vector<unit*>& candidates,
                                                               const new_phase_lane_test& is_new_phase_lane_valid)
    {
        using simulation_new_phase_lanes_detail::pair_hash;
        tbb::concurrent_unordered_set<new_phase_lane_pair, pair_hash> accepted(8, pair_hash());
        accepted.max_load_factor(4.f);
        simulation.lock_random_stream();
        for (unit* source : sources)
        {
            run_parallel_chunks(candidates.size(), simulation_partitioner::static_chunks, nullptr,
                                [&](u64 begin, u64 end) {
                                    for (u64 i = begin; i < end; ++i)
                                    {
                                        if (is_new_phase_lane_valid(*source, *candidates[i]))
                                        {
                                            accepted.insert(make_new_phase_lane_pair(*source, *candidates[i]));
                                        }
                                    }
                                });
        }
        simulation.unlock_random_stream();
        std::vector<new_phase_lane_pair> pairs(accepted.begin(), accepted.end());
        // Pairs are unique, so the order is total and any sort gives the same.
        std::sort(pairs.begin(), pairs.end(), simulation_new_phase_lanes_detail::is_pair_before);
        return pairs;
    }

    void create_new_phase_lanes(simulation& simulation, const std::vector<new_phase_lane_pair>& pairs)
    {
        if (pairs.empty())
        {
            return;
        }
        for (const new_phase_lane_pair& pair : pairs)
        {
            if (simulation.has_audit_log())
            {
                simulation.write_audit_log(fmt::format("Creating Phase Lane ({},{})", pair.gravity_well_a->get_id(),
                                                       pair.gravity_well_b->get_id()));
            }
            // The players' detection hears of the tick's new normal lanes
            // once the lane step is over.
            phase_lane_params params;
            params.gravity_well_a = pair.gravity_well_a;
            params.gravity_well_b = pair.gravity_well_b;
            params.is_added_to_player_detection = false;
            simulation.stage_create_phase_lane(params);
            for (unit* end : {pair.gravity_well_a, pair.gravity_well_b})
            {
                end->get_gravity_well_data()->on_normal_phase_lanes_mutated(simulation, phase_lane_type::normal);
            }
        }
        simulation.get_units().commit_create_units();
    }
} // namespace velk
