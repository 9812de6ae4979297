#pragma once

#include "engine/math/float3.h"

#include <memory>
#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // A push the collision pass proposes for the displaced unit, away from
    // the displacer.
    struct collision_displacement
    {
        unit* displacer_unit = nullptr;
        unit* displaced_unit = nullptr;
        float3 displacement;
    };

    // The sample statistics of a well's units in the plane: the variances
    // of position components 0 (x) and 2 (y here).
    struct spatial_sample_variance
    {
        f64 x = 0.0;
        f64 y = 0.0;
    };

    // The collisions of the current tick: proposed from any thread while the
    // wells update, then put in one fixed order and applied on the tick
    // thread.
    class unit_spatial_and_collision_manager
    {
      public:
        unit_spatial_and_collision_manager();
        ~unit_spatial_and_collision_manager();
        unit_spatial_and_collision_manager(const unit_spatial_and_collision_manager&) = delete;
        unit_spatial_and_collision_manager& operator=(const unit_spatial_and_collision_manager&) = delete;

        // From any thread.
        void add_collision_displacement(const collision_displacement& displacement);
        // The proposals in the order they arrived (which depends on timing).
        std::vector<collision_displacement> get_collision_displacements() const;

        // Sorts the proposals by displacer id, then displaced id, and applies
        // them in that order (a unit displaced several times gets its pushes
        // added in that order): the buffs of the displaced unit, then those
        // of the displacer, hear of the collision, and unless the displaced
        // unit's buffs block it, a displaced unit with physics data takes the
        // push into its physics data's collision displacement and its physics
        // goal hears whether the push keeps it from its point; one without
        // physics data is never pushed. Then the list is empty. Tick thread
        // only.
        void process_collision_displacements(simulation& simulation);

      private:
        // A concurrent vector, kept out of this header.
        struct displacement_list;
        std::unique_ptr<displacement_list> _collision_displacements;
    };

    // The collision pass of one well for the units its spatial update
    // lists: each proposes pushes for the units the sweep gave it, in
    // parallel (automatic chunks) or in list order.
    void update_all_units_collision(unit_spatial_and_collision_manager& manager, const std::vector<unit*>& units,
                                    bool is_parallel);

    // The variances of the units' x and y positions (components 0 and 2):
    // with n units (fewer than 2 give 0 and 0) the means, then the sums of
    // squared deviations divided by n - 1. Every sum is taken over one fixed
    // tree (the range split at its midpoint, first half size / 2, down to
    // single units, each pair added left + right), in parallel or not, so
    // the sweep axis and the sweep indices it gives are the same bits at
    // every thread count and in the serial form.
    spatial_sample_variance compute_spatial_sample_variance(const std::vector<unit*>& units, bool is_parallel);
    // Component 2 when its variance is greater than component 0's, else 0.
    u32 choose_sweep_axis(const spatial_sample_variance& variance);
} // namespace velk
