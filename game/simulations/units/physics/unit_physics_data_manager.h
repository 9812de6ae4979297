#pragma once

#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/physics/unit_physics_data.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velk
{
    class simulation;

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
        u64 get_block_count() const { return _blocks.size(); }

        // The physics update of every unit with physics data, in parallel or
        // serially by the simulation's switch (the steps come with the unit
        // physics).
        void update_physics_data(simulation&, simulation_tick, f32) {}

      private:
        using block = std::array<std::optional<unit_physics_data>, block_size>;

        std::vector<std::unique_ptr<block>> _blocks;
        std::vector<u32> _free_indices;
        u64 _live_count = 0;
    };
} // namespace velk
