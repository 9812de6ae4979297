#include "game/simulations/units/physics/unit_physics_data_manager.h"

#include "engine/debugging/profile_zone.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/unit_component_teardown.h"

#include <fmt/format.h>

namespace velk
{
    unit_physics_data_block::unit_physics_data_block()
    {
        for (u16 i = 0; i < data_block_size; ++i)
        {
            free_data_indices.push_back(i);
        }
    }

    unit_physics_data_handle unit_physics_data_block_pool::allocate(u64 seed,
                                                                    const galaxy_transform& previous_transform,
                                                                    const galaxy_transform& current_transform)
    {
        u64 block_index = 0;
        if (free_data_block_indices.empty())
        {
            block_index = data_blocks.size();
            data_blocks.push_back(std::make_unique<unit_physics_data_block>());
            free_data_block_indices.insert(block_index);
        }
        else
        {
            block_index = *free_data_block_indices.begin();
        }
        unit_physics_data_block& block = *data_blocks[block_index];
        VELK_ASSERT(!block.free_data_indices.empty());
        const u16 data_index = block.free_data_indices.front();
        block.free_data_indices.pop_front();
        if (block.free_data_indices.empty())
        {
            free_data_block_indices.erase(block_index);
        }
        VELK_ASSERT(data_index < unit_physics_data_block::data_block_size);
        unit_physics_data& record = block.data_array[data_index];
        record.setup(seed, previous_transform, current_transform);
        const u64 index = block_index * unit_physics_data_block::data_block_size + data_index;
        return unit_physics_data_handle(unit_physics_data_handle::index_type(static_cast<u32>(index)), &record);
    }

    void unit_physics_data_block_pool::release(unit_physics_data_handle& handle)
    {
        if (!VELK_CHECK(handle.has_value()))
        {
            return;
        }
        const u64 index = handle.get_index().value();
        const u64 block_index = index / unit_physics_data_block::data_block_size;
        const u16 data_index = static_cast<u16>(index % unit_physics_data_block::data_block_size);
        if (!VELK_CHECK(block_index < data_blocks.size()))
        {
            return;
        }
        unit_physics_data_block& block = *data_blocks[block_index];
        unit_physics_data& record = block.data_array[data_index];
        // A handle read from state data and not resolved yet names its
        // record by index alone.
        VELK_ASSERT(handle.try_get_ptr() == nullptr || &record == handle.try_get_ptr());
        VELK_ASSERT(record.is_valid);
        record.goal.goal_destination = {};
        record.is_valid = false;
        // Until units hear of their targets' release through unit links, no
        // goal may keep pointing at a released unit.
        if (const unit* released = record.get_unit())
        {
            for (const std::unique_ptr<unit_physics_data_block>& each : data_blocks)
            {
                for (unit_physics_data& other : each->data_array)
                {
                    if (other.goal.goal_destination.target == released)
                    {
                        other.goal.goal_destination = {};
                    }
                }
            }
        }
        record.set_unit(nullptr);
        // Last freed, first reused.
        if (block.free_data_indices.empty())
        {
            free_data_block_indices.insert(block_index);
        }
        block.free_data_indices.push_front(data_index);
        handle = {};
    }

    void unit_physics_data_block_pool::delete_block(std::unique_ptr<unit_physics_data_block>& block)
    {
        if (block != nullptr && !VELK_TEARDOWN_CHECK(block->free_data_indices.size() == block->data_array.size(),
                                                     "free_data_indices.size() == data_array.size()"))
        {
            static_cast<void>(block.release());
            return;
        }
        block.reset();
    }

    void unit_physics_data_block_pool::clear()
    {
        for (std::unique_ptr<unit_physics_data_block>& block : data_blocks)
        {
            delete_block(block);
        }
        discard();
    }

    void unit_physics_data_block_pool::discard()
    {
        data_blocks.clear();
        free_data_block_indices.clear();
    }

    unit_physics_data* unit_physics_data_block_pool::find(u64 index) const
    {
        const u64 block_index = index / unit_physics_data_block::data_block_size;
        if (block_index >= data_blocks.size())
        {
            return nullptr;
        }
        unit_physics_data& record =
            data_blocks[block_index]->data_array[index % unit_physics_data_block::data_block_size];
        return record.is_valid ? &record : nullptr;
    }

    u64 unit_physics_data_block_pool::get_valid_count() const
    {
        u64 count = 0;
        for (const std::unique_ptr<unit_physics_data_block>& block : data_blocks)
        {
            count += unit_physics_data_block::data_block_size - block->free_data_indices.size();
        }
        return count;
    }

    u32 make_checksum(const unit_physics_data_block_pool& pool, simulation_checksum_quality quality)
    {
        const auto at_least_one = [](u32 value) { return value == 0 ? 1u : value; };
        u32 checksum = 0;
        u32 block_position = 1;
        for (const std::unique_ptr<unit_physics_data_block>& block : pool.data_blocks)
        {
            u32 sum = 0;
            u32 position = 1;
            for (const unit_physics_data& record : block->data_array)
            {
                sum += at_least_one(make_checksum(record, quality)) * position++;
            }
            position = 1;
            for (const u16 index : block->free_data_indices)
            {
                sum += at_least_one(index) * position++;
            }
            checksum += at_least_one(sum) * block_position++;
        }
        u32 position = 1;
        for (const u64 index : pool.free_data_block_indices)
        {
            checksum += at_least_one(fletcher32_of(index)) * position++;
        }
        return checksum;
    }

    void unit_physics_data_manager::update_physics_data(simulation& simulation, simulation_tick tick, f32 time_elapsed)
    {
        const bool is_parallel = simulation.get_options().is_parallel_physics_enabled;
        const profile_zone zone(is_parallel ? "update_physics_data_parallel" : "update_physics_data_serial");
        const u64 block_count = _pool.data_blocks.size();
        // Every record of the blocks in the range, blocks in order.
        const auto for_each_record = [this](u64 begin, u64 end, const auto& update) {
            for (u64 b = begin; b < end; ++b)
            {
                for (unit_physics_data& record : _pool.data_blocks[b]->data_array)
                {
                    update(record);
                }
            }
        };
        const auto run_pass = [&](const char* pass_zone, const auto& update) {
            if (is_parallel)
            {
                run_parallel_chunks(block_count, simulation_partitioner::static_chunks, pass_zone,
                                    [&](u64 begin, u64 end) { for_each_record(begin, end, update); });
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
        VELK_ASSERT(time_elapsed > 0.f);
        set_lock(true);
        run_pass("update_physics_gravity_displacement",
                 [time_elapsed](unit_physics_data& record) { record.update_gravity_displacement(time_elapsed); });
        simulation.get_units().update_planets_with_changing_structure_plate_spin(time_elapsed);
        // The serial form tracks moving destinations too, at the same place
        // as the parallel one, so that both forms give the same state.
        run_pass("update_physics_goal_position", [time_elapsed](unit_physics_data& record) {
            if (record.is_valid)
            {
                record.goal.update_destination_position(
                    unit_physics_goal_context{record.move_limits, record.transforms, record.rigid_body}, time_elapsed);
            }
        });
        run_pass("update_physics_rigid_body_and_collision_displacement",
                 [tick, time_elapsed](unit_physics_data& record) { record.update_rigid_body(tick, time_elapsed); });
        set_lock(false);
        // Buff triggers run actions: serially, in block order, unlocked.
        for_each_record(0, block_count,
                        [&simulation](unit_physics_data& record) { record.execute_goal_reached_triggers(simulation); });
        set_lock(true);
        run_pass("update_basis_velocity",
                 [time_elapsed](unit_physics_data& record) { record.transforms.update_velocity(time_elapsed); });
        set_lock(false);
        set_last_update(tick, get_monotonic_nanoseconds());
    }

    namespace unit_physics_data_manager_detail
    {
        // The free queue must list exactly the block's free records, each
        // once; a reader error otherwise.
        bool check_read_block(reader& source, u64 block_index, const unit_physics_data_block& block)
        {
            std::array<bool, unit_physics_data_block::data_block_size> is_listed{};
            for (const u16 index : block.free_data_indices)
            {
                if (index >= unit_physics_data_block::data_block_size || is_listed[index] ||
                    block.data_array[index].is_valid)
                {
                    source.add_error(fmt::format("free physics record out of range, repeated or valid. "
                                                 "key=free_data_indices block={} index={}",
                                                 block_index, index));
                    return false;
                }
                is_listed[index] = true;
            }
            for (u16 i = 0; i < unit_physics_data_block::data_block_size; ++i)
            {
                if (!is_listed[i] && !block.data_array[i].is_valid)
                {
                    source.add_error(fmt::format("free physics record missing from its queue. "
                                                 "key=free_data_indices block={} index={}",
                                                 block_index, i));
                    return false;
                }
            }
            return true;
        }

        void serialize_block(serializer& s, unit_physics_data_block& block)
        {
            begin_fixed_size_array(s, "data_array", unit_physics_data_block::data_block_size);
            for (unit_physics_data& record : block.data_array)
            {
                serialize_element_object(s, record);
            }
            end_array(s);
            detail::serialize_sequence(s, "free_data_indices", block.free_data_indices, {},
                                       unit_physics_data_block::data_block_size);
        }
    } // namespace unit_physics_data_manager_detail

    void serialize_unit_physics_data_manager(serializer& s, unit_physics_data_manager& manager)
    {
        using namespace unit_physics_data_manager_detail;
        unit_physics_data_block_pool& pool = manager._pool;
        begin_object(s, "data_block_pool");
        if (s.is_writing())
        {
            u64 block_count = pool.data_blocks.size();
            s.get_writer().begin_array("data_blocks", block_count, {}, false, false);
            for (std::unique_ptr<unit_physics_data_block>& block : pool.data_blocks)
            {
                s.get_writer().begin_element_object();
                serialize_block(s, *block);
                s.get_writer().end_element_object();
            }
            s.get_writer().end_array();
            std::vector<u64> free_blocks(pool.free_data_block_indices.begin(), pool.free_data_block_indices.end());
            serialize_vector(s, "free_data_block_indices", free_blocks);
            end_object(s);
            return;
        }

        VELK_ASSERT(pool.data_blocks.empty());
        reader& source = s.get_reader();
        const u64 error_count = source.get_error_count();
        std::vector<std::unique_ptr<unit_physics_data_block>> blocks;
        u64 block_count = 0;
        source.begin_array("data_blocks", block_count, {}, false);
        for (u64 b = 0; b < block_count && source.get_error_count() == error_count; ++b)
        {
            source.begin_element_object();
            std::unique_ptr<unit_physics_data_block>& block =
                blocks.emplace_back(std::make_unique<unit_physics_data_block>());
            block->free_data_indices.clear();
            serialize_block(s, *block);
            source.end_element_object();
            if (source.get_error_count() == error_count)
            {
                check_read_block(source, b, *block);
            }
        }
        source.end_array();
        std::vector<u64> free_blocks;
        serialize_vector(s, "free_data_block_indices", free_blocks);
        end_object(s);
        if (source.get_error_count() != error_count)
        {
            return;
        }
        std::set<u64> expected;
        for (u64 b = 0; b < blocks.size(); ++b)
        {
            if (!blocks[b]->free_data_indices.empty())
            {
                expected.insert(b);
            }
        }
        const std::set<u64> read_set(free_blocks.begin(), free_blocks.end());
        if (read_set != expected || read_set.size() != free_blocks.size())
        {
            source.add_error(fmt::format("the blocks with room are not the blocks with a free record. "
                                         "key=free_data_block_indices count={}",
                                         free_blocks.size()));
            return;
        }
        pool.data_blocks = std::move(blocks);
        pool.free_data_block_indices = read_set;
    }
} // namespace velk
