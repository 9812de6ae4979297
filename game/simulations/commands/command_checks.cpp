#include "game/simulations/commands/command_checks.h"

#include "engine/random/random_stream.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"

namespace velk
{
    player* find_command_player(const simulation& simulation, player_index index)
    {
        if (!index.has_value())
        {
            return nullptr;
        }
        return simulation.get_players().get_player(index);
    }

    bool is_playable_player_index(player_index index)
    {
        return index.has_value() && index.raw_value() < playable_player_count;
    }

    bool is_valid_command_exotic_type_index(exotic_type_index index)
    {
        return is_command_index_below(index, max_exotic_type_count);
    }

    bool is_finite_command_value(const float3& value)
    {
        return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    }

    bool is_finite_command_value(const galaxy_offset& value)
    {
        return is_finite_command_value(value.offset);
    }

    bool is_finite_command_value(const std::optional<galaxy_offset>& value)
    {
        return !value.has_value() || is_finite_command_value(*value);
    }

    bool is_finite_command_value(const destination_snapshot& value)
    {
        return is_finite_command_value(value.offset);
    }

    std::vector<std::size_t> draw_command_removal_order(random_stream& stream, std::size_t count)
    {
        std::vector<u32> tree(count + 1, 0);
        for (std::size_t i = 1; i <= count; ++i)
        {
            ++tree[i];
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= count)
            {
                tree[parent] += tree[i];
            }
        }
        std::size_t top = 1;
        while (top * 2 <= count)
        {
            top *= 2;
        }
        std::vector<std::size_t> taken;
        taken.reserve(count);
        for (std::size_t remaining = count; remaining > 0; --remaining)
        {
            // The (drawn + 1)-th remaining element.
            u64 rank = stream.next_index<u64>(remaining) + 1;
            std::size_t position = 0;
            for (std::size_t step = top; step > 0; step /= 2)
            {
                if (position + step <= count && tree[position + step] < rank)
                {
                    position += step;
                    rank -= tree[position];
                }
            }
            taken.push_back(position);
            for (std::size_t i = position + 1; i <= count; i += i & (~i + 1))
            {
                --tree[i];
            }
        }
        return taken;
    }

    std::u16string make_command_text(std::u16string_view text, std::size_t max_length)
    {
        std::u16string result;
        result.reserve(std::min(text.size(), max_length));
        for (const char16_t each : text)
        {
            const bool is_control = each < 0x20 || (each >= 0x7f && each <= 0x9f);
            if (is_control)
            {
                continue;
            }
            if (result.size() == max_length)
            {
                break;
            }
            result.push_back(each);
        }
        // A high surrogate left without its pair at the cut goes too.
        if (!result.empty() && result.back() >= 0xd800 && result.back() <= 0xdbff)
        {
            result.pop_back();
        }
        return result;
    }
} // namespace velk
