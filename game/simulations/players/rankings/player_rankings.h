#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <string_view>
#include <vector>

namespace velk
{
    class player;
    class serializer;

    enum class player_ranking_type : u32
    {
        military = 0,
        economy = 1,
        research = 2,
        count = 3,
    };

    std::string_view to_string(player_ranking_type value);

    // A player's rank in each category; 0 is the best.
    struct player_rankings
    {
        std::array<u32, 3> ranking_values{};

        u32 get(player_ranking_type type) const { return ranking_values[static_cast<std::size_t>(type)]; }
    };

    // "ranking_values".
    void serialize(serializer& s, player_rankings& rankings);

    // The economy score of income rates: credits × 0.5 + metal + crystal,
    // rounded up (a negative value rounds toward zero).
    i64 make_economy_ranking_score(f32 credits, f32 metal, f32 crystal);

    // Ranks the scored players, highest score first: equal scores share the
    // rank of the first of them and the next lower score takes its
    // position (0, 0, 2 for 7, 7, 3). The scores are in the players' order.
    void rank_players(std::vector<std::pair<player*, i64>>& scored, player_ranking_type type);
} // namespace velk
