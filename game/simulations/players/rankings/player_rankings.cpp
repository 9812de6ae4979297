#include "game/simulations/players/rankings/player_rankings.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/enum_name_table.h"
#include "game/simulations/players/player.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velk
{
    std::string_view to_string(player_ranking_type value)
    {
        static constexpr std::array<std::string_view, 3> player_ranking_type_names = {"military", "economy",
                                                                                      "research"};
        return name_from_table(player_ranking_type_names, static_cast<u64>(value));
    }

    void serialize(serializer& s, player_rankings& rankings)
    {
        serialize(s, "ranking_values", rankings.ranking_values);
    }

    i64 make_economy_ranking_score(f32 credits, f32 metal, f32 crystal)
    {
        return static_cast<i64>(std::ceil(credits * 0.5f + metal + crystal));
    }

    void rank_players(std::vector<std::pair<player*, i64>>& scored, player_ranking_type type)
    {
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::optional<i64> previous_score;
        u32 rank = 0;
        for (std::size_t position = 0; position < scored.size(); ++position)
        {
            const auto& [ranked, score] = scored[position];
            if (previous_score.has_value() && score != *previous_score)
            {
                VELK_ASSERT(score < *previous_score);
                rank = static_cast<u32>(position);
            }
            previous_score = score;
            ranked->rankings.ranking_values[static_cast<std::size_t>(type)] = rank;
        }
    }
} // namespace velk
