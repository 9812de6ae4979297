#include "game/simulations/units/gravity_wells/simulation_stabilized_gravity_wells.h"

#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    simulation_stabilized_gravity_wells::~simulation_stabilized_gravity_wells()
    {
        VELK_ASSERT(_stabilized_gravity_wells.empty());
        VELK_ASSERT(_spawned_phase_lanes.empty());
    }

    void simulation_stabilized_gravity_wells::add(simulation& simulation, unit& gravity_well)
    {
        if (!VELK_CHECK(gravity_well.is_gravity_well()))
        {
            return;
        }
        for (unit* other : _stabilized_gravity_wells)
        {
            phase_lane_params params;
            params.gravity_well_a = &gravity_well;
            params.gravity_well_b = other;
            params.phase_lane_type = phase_lane_type::stabilized_gravity_wells;
            params.is_added_to_player_detection = true;
            VELK_ASSERT(params.gravity_well_a != params.gravity_well_b);
            unit* phase_lane = simulation.stage_create_phase_lane(params);
            if (VELK_CHECK(phase_lane != nullptr && phase_lane->is_phase_lane()))
            {
                _spawned_phase_lanes.push_back(phase_lane);
            }
        }
        std::vector<unit*>& dst = _stabilized_gravity_wells;
        if (VELK_CHECK(std::find(std::begin(dst), std::end(dst), &gravity_well) == std::end(dst)))
        {
            dst.push_back(&gravity_well);
        }
    }

    void simulation_stabilized_gravity_wells::remove(simulation& simulation, unit& gravity_well)
    {
        if (!VELK_CHECK(gravity_well.is_gravity_well()))
        {
            return;
        }
        const auto listed =
            std::find(_stabilized_gravity_wells.begin(), _stabilized_gravity_wells.end(), &gravity_well);
        if (!VELK_CHECK(listed != _stabilized_gravity_wells.end()))
        {
            return;
        }
        _stabilized_gravity_wells.erase(listed);
        for (auto it = _spawned_phase_lanes.begin(); it != _spawned_phase_lanes.end();)
        {
            phase_lane_data& lane = *(*it)->get_phase_lane_data();
            if (!lane.has_gravity_well(&gravity_well))
            {
                ++it;
                continue;
            }
            if (!lane.is_marked_for_delete())
            {
                lane.set_is_marked_for_delete(simulation, true);
            }
            it = _spawned_phase_lanes.erase(it);
        }
        if (_stabilized_gravity_wells.size() <= 1)
        {
            VELK_ASSERT(_spawned_phase_lanes.empty());
        }
    }

    void simulation_stabilized_gravity_wells::check_released_unit(const unit& released)
    {
        const std::vector<unit*>& wells = _stabilized_gravity_wells;
        VELK_ASSERT(std::find(wells.begin(), wells.end(), &released) == wells.end());
        std::erase(_spawned_phase_lanes, &released);
    }

    u32 simulation_stabilized_gravity_wells::make_checksum() const
    {
        return checksum_entity_ids(_stabilized_gravity_wells) + checksum_entity_ids(_spawned_phase_lanes);
    }

    void simulation_stabilized_gravity_wells::clear()
    {
        _stabilized_gravity_wells.clear();
        _spawned_phase_lanes.clear();
    }

    void serialize(serializer& s, simulation_stabilized_gravity_wells& registry)
    {
        serialize_entity_ptr_vector(s, "stabilized_gravity_wells", registry._stabilized_gravity_wells);
        serialize_entity_ptr_vector(s, "spawned_phase_lanes", registry._spawned_phase_lanes);
    }
} // namespace velk
