#pragma once

#include "game/simulations/buffs/buff.h"
#include "game/simulations/entities/entity_registry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velk
{
    class checksum_trace;
    class entity_pools;
    class serializer;
    class simulation;
    class unit;

    // The simulation's buffs: the registry and the pending, active and dead
    // lists. So far what the simulation object and its tick need; creating,
    // activating and retiring buffs come with the buffs.
    class simulation_buffs
    {
      public:
        explicit simulation_buffs(entity_pools& pools) : _registry("buffs", pools) {}
        // Every buff must have been released.
        ~simulation_buffs();

        simulation_buffs(const simulation_buffs&) = delete;
        simulation_buffs& operator=(const simulation_buffs&) = delete;

        // One iteration of the buff update: commits the units staged for
        // creation, then works the pending, active and dead buffs. Afterwards
        // has_new_pending_buffs tells whether the iteration created buffs.
        void update(simulation& simulation);
        bool has_new_pending_buffs() const { return _has_new_pending_buffs; }

        // Runs the update, then again while it reports new pending buffs
        // (buffs created by the actions of an iteration start in the next
        // one). Past 100 repetitions it alerts once with the first pending
        // buff and stops, so at most 101 updates run. Answers how many ran.
        template <typename Update> u32 repeat_updates(Update&& update_once)
        {
            update_once();
            u32 repetition_count = 0;
            while (_has_new_pending_buffs)
            {
                VELK_ASSERT(!_pending_buffs.empty());
                ++repetition_count;
                if (repetition_count > 100)
                {
                    report_infinite_pending_buffs();
                    break;
                }
                update_once();
            }
            return std::min<u32>(repetition_count, 100) + 1;
        }

        // A new pending buff of the definition on the unit, with the next
        // entity id. The buff's parameters and its start come with the buffs.
        buff* create_buff(const buff_definition& definition, unit& current_spawner);
        // Starts a pending buff on the unit it lives on: it moves to the active
        // lists and its modifiers reach their targets (so far a planet's buff
        // table). The update that starts due buffs comes with the buffs.
        void activate_buff(simulation& simulation, buff& activated, unit& current_spawner);
        // Releases every buff the unit holds (the unit is released); the
        // other buffs it first spawned forget it.
        void on_unit_released(unit& released);

        const std::vector<buff*>& get_pending_buffs() const { return _pending_buffs; }

        const std::vector<buff*>& get_active_buffs() const { return _active_buffs; }
        const std::vector<buff*>& get_dead_buffs() const { return _dead_buffs; }

        // After a refused read: destroys the buffs read so far.
        void discard_loaded();

        // The registry's checksum at the quality; at full plus 1 for new
        // pending buffs and the ordered id sums of the pending, active and
        // dead lists.
        u32 make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;

        // "registry" (the next entity id and the buffs),
        // "has_new_pending_buffs", "pending_buffs", "active_buffs",
        // "dead_buffs".
        friend void serialize_simulation_buffs(serializer& s, simulation_buffs& buffs);

        entity_registry<buff>& get_registry() { return _registry; }
        const entity_registry<buff>& get_registry() const { return _registry; }

      private:
        void report_infinite_pending_buffs() const;
        void release_buff(buff* released, unit& spawner, bool is_pending);

        entity_registry<buff> _registry;
        bool _has_new_pending_buffs = false;
        std::vector<buff*> _pending_buffs;
        std::vector<buff*> _active_buffs;
        std::vector<buff*> _dead_buffs;
    };

    void serialize_simulation_buffs(serializer& s, simulation_buffs& buffs);
} // namespace velk
