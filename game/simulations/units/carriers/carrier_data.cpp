#include "game/simulations/units/carriers/carrier_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/checksum.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    u32 carrier_data::get_squadron_count(u32 slot_index) const
    {
        return slot_index < _squadron_counts.size() ? _squadron_counts[slot_index] : 0u;
    }

    simulation_query_status carrier_data::can_increment_squadron_count(u32 slot_index) const
    {
        if (slot_index >= _squadron_counts.size())
        {
            return simulation_query_status_type::carrier_slot_index_is_invalid;
        }
        u64 total = 0;
        for (const u32 each : _squadron_counts)
        {
            total += each;
        }
        const carrier_definition* definition = this_unit ? this_unit->get_definition()->carrier.get() : nullptr;
        if (definition == nullptr || total >= definition->base_max_squadron_capacity)
        {
            return simulation_query_status_type::insufficient_squadron_capacity;
        }
        return simulation_query_status_type::ok;
    }

    void carrier_data::increment_squadron_count(u32 slot_index)
    {
        if (slot_index < _squadron_counts.size())
        {
            ++_squadron_counts[slot_index];
        }
    }

    simulation_query_status carrier_data::decrement_squadron_count(u32 slot_index)
    {
        if (slot_index >= _squadron_counts.size())
        {
            return simulation_query_status_type::carrier_slot_index_is_invalid;
        }
        if (_squadron_counts[slot_index] == 0)
        {
            return simulation_query_status_type::carrier_slot_is_already_empty;
        }
        --_squadron_counts[slot_index];
        return simulation_query_status_type::ok;
    }

    void serialize(serializer& s, carrier_data& data)
    {
        serialize(s, "slot_count", data._slot_count);
        serialize_entity_ptr_vector(s, "strikecraft", data._strikecraft);
        serialize_vector(s, "squadron_counts", data._squadron_counts);
    }

    u32 make_checksum(const carrier_data& data, checksum_trace* trace)
    {
        const u32 checksum = data._slot_count + checksum_entity_ids(data._strikecraft) +
                             make_list_checksum(data._squadron_counts, [](u32 each) { return each; });
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.carrier_data:{}", checksum));
        }
        return checksum;
    }

    void carrier_data::release_strikecraft(simulation& simulation)
    {
        for (unit* each : _strikecraft)
        {
            if (strikecraft_data* strikecraft = each->get_strikecraft_data())
            {
                strikecraft->clear_owner_carrier();
                strikecraft->detached_from_owner_carrier_tick = simulation.get_current_tick();
            }
        }
        _strikecraft.clear();
    }

    void carrier_data::add_strikecraft(unit& strikecraft, u32 slot_index)
    {
        _strikecraft.push_back(&strikecraft);
        if (strikecraft_data* data = strikecraft.get_strikecraft_data())
        {
            // All ones: no slot was asked for.
            data->assign_slot(*this_unit.get(),
                              slot_index == 0xFFFFFFFFu ? named_integral<u32>{} : named_integral<u32>(slot_index));
        }
    }

    bool carrier_data::detach_strikecraft(unit& strikecraft)
    {
        const auto found = std::find(_strikecraft.begin(), _strikecraft.end(), &strikecraft);
        if (found == _strikecraft.end())
        {
            return false;
        }
        _strikecraft.erase(found);
        if (strikecraft_data* data = strikecraft.get_strikecraft_data())
        {
            data->clear_owner_carrier();
        }
        return true;
    }

    bool carrier_data::check_teardown() const
    {
        return VELK_TEARDOWN_CHECK(_strikecraft.empty(), "_no_slot_strikecraft.empty()");
    }
} // namespace velk
