#include "game/simulations/simulation_gravity_well_passes.h"

#include "engine/utility/assert.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void add_gravity_well_displacement_to_units(unit& gravity_well)
    {
        const gravity_well_data* const data = gravity_well.get_gravity_well_data();
        VELK_ASSERT(data != nullptr);
        if (data == nullptr || data->get_orbit_parent() == nullptr)
        {
            return;
        }
        const unit_without_physics_data* const own = gravity_well.get_without_physics_data();
        if (own == nullptr)
        {
            return;
        }
        // Copied: the nested passes read it while units' accumulators change.
        const float3 displacement = own->gravity_well_displacement;
        add_gravity_well_displacement_to_units(displacement, data->get_all_units_with_physics(),
                                               data->get_all_units_without_physics_and_not_attached());
    }

    void add_gravity_well_displacement_to_units(const float3& displacement,
                                                const std::vector<unit*>& units_with_physics,
                                                const std::vector<unit*>& units_without_physics)
    {
        run_parallel_chunks(units_with_physics.size(), simulation_partitioner::automatic, nullptr,
                            [&displacement, &units_with_physics](u64 begin, u64 end) {
                                for (u64 i = begin; i < end; ++i)
                                {
                                    unit_physics_data* const data =
                                        units_with_physics[i]->get_physics_data_handle().try_get_ptr();
                                    VELK_ASSERT(data != nullptr);
                                    if (data != nullptr)
                                    {
                                        data->gravity_well_displacement =
                                            data->gravity_well_displacement + displacement;
                                    }
                                }
                            });
        run_parallel_chunks(units_without_physics.size(), simulation_partitioner::automatic, nullptr,
                            [&displacement, &units_without_physics](u64 begin, u64 end) {
                                for (u64 i = begin; i < end; ++i)
                                {
                                    unit_without_physics_data* const data =
                                        units_without_physics[i]->get_without_physics_data();
                                    VELK_ASSERT(data != nullptr);
                                    if (data != nullptr)
                                    {
                                        data->gravity_well_displacement =
                                            data->gravity_well_displacement + displacement;
                                    }
                                }
                            });
    }
} // namespace velk
