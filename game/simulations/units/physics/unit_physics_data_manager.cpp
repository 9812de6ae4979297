#include "game/simulations/units/physics/unit_physics_data_manager.h"

#include "engine/utility/assert.h"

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
} // namespace velk
