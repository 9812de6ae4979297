#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit;

    // The simulation's registry of stabilized gravity wells (wells holding a
    // finished phase-lane stabilizer) and of the lanes it spawned between
    // every pair of them. A well tells it when it becomes or stops being
    // stabilized. Tick thread only.
    class simulation_stabilized_gravity_wells
    {
      public:
        simulation_stabilized_gravity_wells() = default;
        // Both lists must be empty: the simulation's teardown empties them.
        ~simulation_stabilized_gravity_wells();
        simulation_stabilized_gravity_wells(const simulation_stabilized_gravity_wells&) = delete;
        simulation_stabilized_gravity_wells& operator=(const simulation_stabilized_gravity_wells&) = delete;

        // The well becomes stabilized: a lane is staged from it to every well
        // stabilized before, the new well always as end a.
        void add(simulation& simulation, unit& gravity_well);
        // The well stops being stabilized: every spawned lane with it as an
        // end is marked for deletion now (a lane marked before keeps its
        // tick) and given up.
        void remove(simulation& simulation, unit& gravity_well);
        // A released unit must not be a stabilized well; a released lane is
        // given up, so that the list never points at a freed unit.
        void check_released_unit(const unit& released);

        const std::vector<unit*>& get_stabilized_gravity_wells() const { return _stabilized_gravity_wells; }
        const std::vector<unit*>& get_spawned_phase_lanes() const { return _spawned_phase_lanes; }

        // Both lists' position-weighted id sums.
        u32 make_checksum() const;
        // Forgets both lists, for the simulation's reset once every unit went.
        void clear();

        // "stabilized_gravity_wells" and "spawned_phase_lanes", as unit references.
        friend void serialize(serializer& s, simulation_stabilized_gravity_wells& registry);

      private:
        std::vector<unit*> _stabilized_gravity_wells;
        std::vector<unit*> _spawned_phase_lanes;
    };

    void serialize(serializer& s, simulation_stabilized_gravity_wells& registry);
} // namespace velk
