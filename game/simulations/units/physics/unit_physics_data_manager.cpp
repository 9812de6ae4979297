#include "game/simulations/units/physics/unit_physics_data_manager.h"

#include "engine/debugging/profile_zone.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    unit_physics_data_handle unit_physics_data_manager::allocate(entity_id unit_id,
                                                                 const galaxy_transform& previous_transform,
                                                                 const galaxy_transform& transform)
    {
        if (_free_indices.empty())
        {
            const u32 first = static_cast<u32>(_blocks.size()) * block_size;
            _blocks.push_back(std::make_unique<block>());
            for (u32 i = block_size; i > 0; --i)
            {
                _free_indices.push_back(first + i - 1);
            }
        }
        const u32 index = _free_indices.back();
        _free_indices.pop_back();
        std::optional<unit_physics_data>& slot = (*_blocks[index / block_size])[index % block_size];
        VELK_ASSERT(!slot.has_value());
        slot.emplace(unit_id, previous_transform, transform);
        ++_live_count;
        return unit_physics_data_handle(unit_physics_data_handle::index_type(index), &*slot);
    }

    void unit_physics_data_manager::release(unit_physics_data_handle& handle)
    {
        if (!VELK_CHECK(handle.has_value()))
        {
            return;
        }
        const u32 index = handle.get_index().value();
        if (!VELK_CHECK(index / block_size < _blocks.size()))
        {
            return;
        }
        std::optional<unit_physics_data>& slot = (*_blocks[index / block_size])[index % block_size];
        VELK_ASSERT(slot.has_value());
        slot.reset();
        _free_indices.push_back(index);
        --_live_count;
        handle = {};
    }

    void unit_physics_data_manager::clear()
    {
        _blocks.clear();
        _free_indices.clear();
        _live_count = 0;
    }

    unit_physics_data* unit_physics_data_manager::find(u32 index) const
    {
        if (index / block_size >= _blocks.size())
        {
            return nullptr;
        }
        std::optional<unit_physics_data>& slot = (*_blocks[index / block_size])[index % block_size];
        return slot.has_value() ? &*slot : nullptr;
    }

    template <typename Update>
    void unit_physics_data_manager::for_each_record(u64 first_block, u64 end_block, Update&& update)
    {
        for (u64 b = first_block; b < end_block; ++b)
        {
            for (std::optional<unit_physics_data>& slot : *_blocks[b])
            {
                if (slot.has_value())
                {
                    update(*slot);
                }
            }
        }
    }

    void unit_physics_data_manager::update_physics_data(simulation& simulation, simulation_tick tick, f32 time_elapsed)
    {
        // Both forms run the same steps in the same order; the parallel one
        // hands whole blocks to tasks and locks the random stream around its
        // passes, the serial one walks every block in order on this thread.
        const bool is_parallel = simulation.get_options().is_parallel_physics_enabled;
        const profile_zone zone(is_parallel ? "update_physics_data_parallel" : "update_physics_data_serial");
        const u64 block_count = _blocks.size();
        const auto run_pass = [this, block_count, is_parallel](const char* pass_zone, auto update) {
            if (is_parallel)
            {
                run_parallel_chunks(block_count, simulation_partitioner::static_chunks, pass_zone,
                                    [this, &update](u64 begin, u64 end) { for_each_record(begin, end, update); });
            }
            else
            {
                for_each_record(0, block_count, update);
            }
        };
        const auto set_lock = [&simulation, is_parallel](bool is_locked) {
            if (is_parallel)
            {
                is_locked ? simulation.lock_random_stream() : simulation.unlock_random_stream();
            }
        };
        set_lock(true);
        run_pass("update_physics_gravity_displacement",
                 [time_elapsed](unit_physics_data& data) { data.apply_gravity_well_displacement(time_elapsed); });
        simulation.get_units().update_planets_with_changing_structure_plate_spin(time_elapsed);
        run_pass("update_physics_goal_position", [time_elapsed](unit_physics_data& data) {
            VELK_ASSERT(time_elapsed > 0.f);
            data.update_goal_position(time_elapsed);
        });
        run_pass("update_physics_rigid_body_and_collision_displacement",
                 [tick, time_elapsed](unit_physics_data& data) { data.update_rigid_body(tick, time_elapsed); });
        set_lock(false);
        // Buff events run actions: serially, in block order, unlocked.
        for_each_record(0, block_count, [&simulation](unit_physics_data& data) {
            data.fire_destination_reached_buff_events(simulation);
        });
        set_lock(true);
        run_pass("update_basis_velocity", [time_elapsed](unit_physics_data& data) {
            VELK_ASSERT(time_elapsed > 0.f);
            data.transforms.update_velocity(time_elapsed);
        });
        set_lock(false);
    }

    u32 unit_physics_data_manager::make_checksum(simulation_checksum_quality quality) const
    {
        u32 checksum = fletcher32_of(static_cast<u64>(_blocks.size())) + fletcher32_of(_live_count);
        for (const std::unique_ptr<block>& each : _blocks)
        {
            for (const std::optional<unit_physics_data>& slot : *each)
            {
                if (slot.has_value())
                {
                    checksum += velk::make_checksum(*slot, quality);
                }
            }
        }
        return checksum;
    }

    namespace unit_physics_data_manager_detail
    {
        // Checks that the live and free slots read from data make up whole
        // blocks, each slot once; false with a reader error otherwise.
        bool check_read_slots(reader& source, u64 block_count, const std::vector<u32>& live_indices,
                              const std::vector<u32>& free_indices)
        {
            const u64 slot_count = static_cast<u64>(live_indices.size()) + free_indices.size();
            if (slot_count % unit_physics_data_manager::block_size != 0 ||
                slot_count / unit_physics_data_manager::block_size != block_count)
            {
                source.add_error(fmt::format("physics data slots do not make up the blocks. key=data_block_pool "
                                             "block_count={} live={} free={}",
                                             block_count, live_indices.size(), free_indices.size()));
                return false;
            }
            std::vector<bool> is_taken(slot_count, false);
            for (const std::vector<u32>* indices : {&live_indices, &free_indices})
            {
                for (const u32 index : *indices)
                {
                    if (index >= slot_count || is_taken[index])
                    {
                        source.add_error(
                            fmt::format("physics data slot out of range or repeated. "
                                        "key={} index={}",
                                        indices == &live_indices ? "data_blocks" : "free_data_block_indices", index));
                        return false;
                    }
                    is_taken[index] = true;
                }
            }
            return true;
        }
    } // namespace unit_physics_data_manager_detail

    void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager)
    {
        using manager_block = unit_physics_data_manager::block;
        if (s.is_writing())
        {
            u64 block_count = manager._blocks.size();
            begin_object(s, "data_block_pool");
            serialize_size(s, "block_count", block_count);
            end_object(s);
            writer& destination = s.get_writer();
            destination.begin_array("data_blocks", manager._live_count, {}, false, false);
            for (u64 b = 0; b < manager._blocks.size(); ++b)
            {
                for (u32 i = 0; i < unit_physics_data_manager::block_size; ++i)
                {
                    std::optional<unit_physics_data>& slot = (*manager._blocks[b])[i];
                    if (slot.has_value())
                    {
                        destination.begin_element_object();
                        u32 index = static_cast<u32>(b) * unit_physics_data_manager::block_size + i;
                        serialize(s, "index", index);
                        serialize(s, *slot);
                        destination.end_element_object();
                    }
                }
            }
            destination.end_array();
            serialize_vector(s, "free_data_block_indices", manager._free_indices);
            return;
        }

        VELK_ASSERT(manager._blocks.empty());
        reader& source = s.get_reader();
        const u64 error_count = source.get_error_count();
        u64 block_count = 0;
        begin_object(s, "data_block_pool");
        serialize_size(s, "block_count", block_count);
        end_object(s);
        // The records are collected first: nothing is allocated for blocks
        // until the data has shown that it really holds them.
        std::vector<u32> live_indices;
        std::vector<unit_physics_data> live_records;
        u64 live_count = 0;
        source.begin_array("data_blocks", live_count, {}, false);
        for (u64 i = 0; i < live_count && source.get_error_count() == error_count; ++i)
        {
            source.begin_element_object();
            u32 index = 0;
            serialize(s, "index", index);
            unit_physics_data& read = live_records.emplace_back(entity_id(), galaxy_transform{}, galaxy_transform{});
            serialize(s, read);
            live_indices.push_back(index);
            source.end_element_object();
        }
        source.end_array();
        std::vector<u32> free_indices;
        serialize_vector(s, "free_data_block_indices", free_indices);
        if (source.get_error_count() != error_count ||
            !unit_physics_data_manager_detail::check_read_slots(source, block_count, live_indices, free_indices))
        {
            return;
        }
        for (u64 b = 0; b < block_count; ++b)
        {
            manager._blocks.push_back(std::make_unique<manager_block>());
        }
        for (std::size_t i = 0; i < live_indices.size(); ++i)
        {
            const u32 index = live_indices[i];
            (*manager._blocks[index / unit_physics_data_manager::block_size])[index %
                                                                              unit_physics_data_manager::block_size]
                .emplace(std::move(live_records[i]));
        }
        manager._free_indices = std::move(free_indices);
        manager._live_count = live_indices.size();
    }
} // namespace velk
