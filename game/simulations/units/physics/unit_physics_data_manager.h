#pragma once

#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/physics/unit_physics_data.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    enum class simulation_checksum_quality : u32;

    // The physics data of every unit that physics moves, in blocks of 64
    // slots; a block is added when all are full and a released slot is
    // reused first. Addresses stay put while the data lives.
    class unit_physics_data_manager
    {
      public:
        static constexpr u32 block_size = 64;

        unit_physics_data_manager() = default;
        unit_physics_data_manager(const unit_physics_data_manager&) = delete;
        unit_physics_data_manager& operator=(const unit_physics_data_manager&) = delete;

        // A slot for the unit with its two start transforms.
        unit_physics_data_handle allocate(entity_id unit_id, const galaxy_transform& previous_transform,
                                          const galaxy_transform& transform);
        // Frees the slot; the handle loses its value.
        void release(unit_physics_data_handle& handle);
        // Deletes every block and forgets every slot (the simulation's teardown).
        void clear();

        u64 get_live_count() const { return _live_count; }
        // The live data at the index; none for an index that names no live
        // slot (indices come from state data).
        unit_physics_data* find(u32 index) const;
        u64 get_block_count() const { return _blocks.size(); }

        // The physics step of every unit with physics data, in parallel
        // (whole blocks per task, the random stream locked around each pass)
        // or serially by the simulation's switch; the same steps in the same
        // order either way: gravity-well displacement, the turning planets'
        // structure plates, goal positions, rigid bodies, the arrival buff
        // events (serially, unlocked), velocities. Each step finishes over
        // every record before the next begins.
        void update_physics_data(simulation& simulation, simulation_tick tick, f32 time_elapsed);

        // Fletcher-32 of the block count and of the live count (as 64-bit
        // values), plus each live record's checksum at the quality in index
        // order.
        u32 make_checksum(simulation_checksum_quality quality) const;

        // "data_block_pool" (an object with "block_count"), "data_blocks"
        // (every live slot in index order: its "index" and the data's
        // fields) and "free_data_block_indices" (the order in which slots
        // are handed out again). Reading needs an empty manager; data whose
        // slots do not make up whole blocks exactly (each slot live or free,
        // once) is a reader error and leaves the manager empty.
        friend void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager);

      private:
        // Runs the update on every live record, blocks in order and each
        // block's slots first to last (free slots are skipped).
        template <typename Update> void for_each_record(u64 first_block, u64 end_block, Update&& update);

        using block = std::array<std::optional<unit_physics_data>, block_size>;

        std::vector<std::unique_ptr<block>> _blocks;
        std::vector<u32> _free_indices;
        u64 _live_count = 0;
    };

    void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager);
} // namespace velk
