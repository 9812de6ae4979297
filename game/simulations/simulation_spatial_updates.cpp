#include "engine/debugging/profile_zone.h"
#include "engine/utility/assert.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/spatial/unit_collision_avoidance.h"
#include "game/simulations/units/spatial/unit_spatial_and_collision_manager.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"

namespace velk
{
    void simulation::update_unit_spatial_and_collision(const std::vector<unit*>& bucket)
    {
        const bool is_parallel = _options.is_parallel_spatial_manager_enabled;
        const auto update_well = [this, is_parallel](unit& gravity_well) {
            const std::vector<unit*> units = update_gravity_well_spatial_data(gravity_well, is_parallel);
            update_all_units_collision(_spatial_and_collision_manager, units, is_parallel);
            update_all_units_collision_avoidance(*this, units, is_parallel);
        };
        lock_random_stream();
        if (is_parallel)
        {
            const profile_zone zone("update_gravity_wells_parallel");
            run_parallel_chunks(bucket.size(), simulation_partitioner::static_chunks, "update_gravity_wells_range",
                                [&bucket, &update_well](u64 begin, u64 end) {
                                    for (u64 i = begin; i < end; ++i)
                                    {
                                        update_well(*bucket[i]);
                                    }
                                });
        }
        else
        {
            const profile_zone zone("update_gravity_wells_serial");
            for (unit* each : bucket)
            {
                update_well(*each);
            }
        }
        unlock_random_stream();
        _spatial_and_collision_manager.process_collision_displacements(*this);
    }

    void simulation::update_gravity_wells_after_units_released(const std::vector<unit*>& gravity_wells)
    {
        const bool is_parallel = _options.is_parallel_spatial_manager_enabled;
        lock_random_stream();
        if (is_parallel)
        {
            const profile_zone zone("update_gravity_wells_after_units_released_parallel");
            run_parallel_chunks(gravity_wells.size(), simulation_partitioner::static_chunks,
                                "update_gravity_wells_range", [this, &gravity_wells](u64 begin, u64 end) {
                                    for (u64 i = begin; i < end; ++i)
                                    {
                                        update_gravity_well_spatial_data(*gravity_wells[i], true);
                                    }
                                });
        }
        else
        {
            const profile_zone zone("update_gravity_wells_after_units_released_serial");
            for (unit* each : gravity_wells)
            {
                update_gravity_well_spatial_data(*each, false);
            }
        }
        unlock_random_stream();
    }

    std::vector<unit*> simulation::update_gravity_well_spatial_data(unit& gravity_well, bool is_parallel)
    {
        if (!VELK_CHECK(gravity_well.get_gravity_well_data() != nullptr))
        {
            return {};
        }
        return velk::update_gravity_well_spatial_data(*this, gravity_well, is_parallel);
    }
} // namespace velk
