#pragma once

#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/physics/unit_physics_data.h"

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    enum class simulation_checksum_quality : u32;

    // 64 physics records by value and the in-block indices of the free ones,
    // the next to hand out at the front.
    struct unit_physics_data_block
    {
        static constexpr u32 data_block_size = 64;

        // Every record free, the queue 0, 1, ..., 63 from the front.
        unit_physics_data_block();

        std::array<unit_physics_data, data_block_size> data_array;
        std::deque<u16> free_data_indices;
    };

    // The blocks in order (a block's position is its index) and the ordered
    // indices of the blocks that have a free record. A new record comes from
    // the lowest such block, last freed first; blocks never move or go while
    // the simulation runs, so a record's address stays put.
    class unit_physics_data_block_pool
    {
      public:
        unit_physics_data_handle allocate(u64 seed, const galaxy_transform& previous_transform,
                                          const galaxy_transform& current_transform);
        // Frees the record (its goal forgets its destination, and so does
        // every goal that targets the record's unit); the handle loses its
        // value.
        void release(unit_physics_data_handle& handle);
        // Deletes every block with delete_block (the simulation's teardown,
        // once every unit has given its record back).
        void clear();
        // Deletes every block unchecked: a refused load's records belong to
        // the units it discards.
        void discard();
        // Deletes a block whose records are all free; a block with a record
        // still in use is reported and left allocated, since its unit still
        // points at it.
        static void delete_block(std::unique_ptr<unit_physics_data_block>& block);

        // The valid record at the index; none for an index that names no
        // valid record (indices come from state data).
        unit_physics_data* find(u64 index) const;
        u64 get_valid_count() const;

        std::vector<std::unique_ptr<unit_physics_data_block>> data_blocks;
        std::set<u64> free_data_block_indices;
    };

    // The pool's checksum: each block weighted by its position, its records
    // (a 0 checksum counting 1) and free queue (an index 0 counting 1) by
    // theirs, then the blocks with room in ascending order by position.
    u32 make_checksum(const unit_physics_data_block_pool& pool, simulation_checksum_quality quality);

    // The physics records of every unit that physics moves, the physics step
    // over them and when that step last ran.
    class unit_physics_data_manager
    {
      public:
        static constexpr u32 block_size = unit_physics_data_block::data_block_size;

        unit_physics_data_manager() = default;
        unit_physics_data_manager(const unit_physics_data_manager&) = delete;
        unit_physics_data_manager& operator=(const unit_physics_data_manager&) = delete;

        // A record for a unit (the seed is its id) at the two transforms.
        unit_physics_data_handle allocate(u64 seed, const galaxy_transform& previous_transform,
                                          const galaxy_transform& transform)
        {
            return _pool.allocate(seed, previous_transform, transform);
        }
        void release(unit_physics_data_handle& handle) { _pool.release(handle); }
        void clear() { _pool.clear(); }
        void discard_loaded() { _pool.discard(); }

        u64 get_live_count() const { return _pool.get_valid_count(); }
        unit_physics_data* find(u64 index) const { return _pool.find(index); }
        u64 get_block_count() const { return _pool.data_blocks.size(); }
        const unit_physics_data_block_pool& get_pool() const { return _pool; }

        // The physics step over every record of every block, in parallel
        // (whole blocks per task, the random stream locked around the
        // parallel passes) or serially by the simulation's switch:
        // gravity-well displacement, the turning structure plates, the
        // goals' destinations, the rigid bodies, the reached triggers
        // (serially, unlocked), the basis velocities. Each pass finishes
        // over every record before the next begins, so both forms give the
        // same state.
        void update_physics_data(simulation& simulation, simulation_tick tick, f32 time_elapsed);

        // When the last step ran: its tick and the monotonic clock then.
        simulation_tick get_last_update_tick() const { return _last_update_tick; }
        bool has_last_update_time() const { return _is_last_update_time_set; }
        i64 get_last_update_nanoseconds() const { return _last_update_nanoseconds; }
        // For tests of what reads the time.
        void set_last_update(simulation_tick tick, i64 nanoseconds)
        {
            _last_update_tick = tick;
            _last_update_nanoseconds = nanoseconds;
            _is_last_update_time_set = true;
        }

        u32 make_checksum(simulation_checksum_quality quality) const { return velk::make_checksum(_pool, quality); }

        // "data_block_pool": "data_blocks" (each "data_array", exactly 64
        // records, and "free_data_indices") and "free_data_block_indices".
        // Reading needs an empty manager; data whose free queues do not list
        // exactly the free records (each once, below 64) or whose blocks
        // with room are not exactly the blocks with a free record is a
        // reader error and leaves the manager empty.
        friend void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager);

      private:
        unit_physics_data_block_pool _pool;
        simulation_tick _last_update_tick;
        i64 _last_update_nanoseconds = 0;
        bool _is_last_update_time_set = false;
    };

    void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager);
} // namespace velk
