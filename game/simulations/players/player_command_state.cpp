#include "game/simulations/players/player_command_state.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/fletcher32.h"

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, player_command_state& state)
    {
        serialize(s, "assets", state.assets);
        serialize(s, "exotic_counts", state.exotic_counts);
        serialize(s, "bonus_max_supply", state.bonus_max_supply);
        serialize(s, "trade_export_points", state.trade_export_points);
        serialize(s, "trade_export_allocations", state.trade_export_allocations);
        serialize(s, "trade_export_caps", state.trade_export_caps);
        serialize(s, "research_queues", state.research_queues);
    }

    u32 make_checksum(const player_command_state& state)
    {
        u32 checksum = 0;
        u32 weight = 1;
        const auto add = [&checksum, &weight](u32 value) { checksum += weight++ * value; };
        const asset_values& assets = state.assets;
        if (!(assets == asset_values{}))
        {
            add(make_checksum_asset_values(assets));
        }
        for (const u64 count : state.exotic_counts)
        {
            add(count != 0 ? fletcher32_of(count) : 0u);
        }
        add(static_cast<u32>(state.bonus_max_supply));
        add(state.trade_export_points);
        for (const u32 points : state.trade_export_allocations)
        {
            add(points);
        }
        for (const u32 points : state.trade_export_caps)
        {
            add(points);
        }
        for (const std::vector<entity_id>& queue : state.research_queues)
        {
            for (const entity_id subject : queue)
            {
                add(subject.raw_value());
            }
        }
        return checksum;
    }

    i64 change_trade_export_points(player_command_state& state, asset_type type, i64 delta)
    {
        const auto index = static_cast<std::size_t>(type);
        if (index >= state.trade_export_allocations.size() || delta == 0)
        {
            return 0;
        }
        u32& allocated = state.trade_export_allocations[index];
        if (delta < 0)
        {
            const i64 removed = std::min(-delta, static_cast<i64>(allocated));
            allocated -= static_cast<u32>(removed);
            return -removed;
        }
        i64 allocated_total = 0;
        for (const u32 points : state.trade_export_allocations)
        {
            allocated_total += points;
        }
        const i64 free_points = std::max<i64>(0, static_cast<i64>(state.trade_export_points) - allocated_total);
        const i64 room = std::max<i64>(0, static_cast<i64>(state.trade_export_caps[index]) - allocated);
        const i64 added = std::min({delta, free_points, room});
        allocated += static_cast<u32>(added);
        return added;
    }

    std::optional<std::size_t> move_queued_research(player_command_state& state, entity_id subject, u64 new_index)
    {
        for (std::size_t queue_index = 0; queue_index < state.research_queues.size(); ++queue_index)
        {
            std::vector<entity_id>& queue = state.research_queues[queue_index];
            const auto found = std::find(queue.begin(), queue.end(), subject);
            if (found == queue.end())
            {
                continue;
            }
            queue.erase(found);
            const u64 index = std::min<u64>(new_index, queue.size());
            queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(index), subject);
            return queue_index;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> remove_queued_research(player_command_state& state, entity_id subject)
    {
        for (std::size_t queue_index = 0; queue_index < state.research_queues.size(); ++queue_index)
        {
            std::vector<entity_id>& queue = state.research_queues[queue_index];
            const auto found = std::find(queue.begin(), queue.end(), subject);
            if (found != queue.end())
            {
                queue.erase(found);
                return queue_index;
            }
        }
        return std::nullopt;
    }
} // namespace velk
