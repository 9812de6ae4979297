#pragma once

#include "game/simulations/players/player_index.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velk
{
    // Records kept one per player by player index (a gravity well's and a
    // phase lane's per-player data). The array grows when a late player
    // joins; a look-up past it finds nothing instead of reading beyond it.

    // The record at the index, growing the array to hold it.
    template <typename Record> Record& grow_player_records_to(std::vector<Record>& records, std::size_t index)
    {
        if (index >= records.size())
        {
            records.resize(index + 1u);
        }
        return records[index];
    }

    // The record of the player index, or none when the index has no value or
    // lies past the array.
    template <typename Record> Record* find_player_record(std::vector<Record>& records, player_index index)
    {
        if (!index.has_value() || index.value() >= records.size())
        {
            return nullptr;
        }
        return &records[index.value()];
    }

    // The first slot holding a player whose own index is another (a check
    // after reading), or none.
    template <typename Record>
    std::optional<std::size_t> find_misfiled_player_record(const std::vector<Record>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            const auto* owner = records[i].get_player();
            if (owner != nullptr && owner->get_player_index().raw_value() != i)
            {
                return i;
            }
        }
        return std::nullopt;
    }
} // namespace velk
