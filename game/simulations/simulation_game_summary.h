#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/statistics/player_statistics.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    // One playable player at the end of a game.
    struct simulation_game_summary_player
    {
        std::u16string name;
        bool is_ai_enabled = false;
        u32 ai_difficulty = 0;
        std::vector<player_statistics_snapshot> statistics_history;
    };

    // The end of a game as the game summary screen shows it.
    struct simulation_game_summary
    {
        bool has_game_over = false;
        f64 game_duration_seconds = 0.0;
        // One per playable player index; none where no player has it.
        std::array<std::optional<simulation_game_summary_player>, 10> players;
        // Per statistic, the lowest lower and the highest upper value over
        // the players, starting from 0.
        std::array<f64, player_statistic_count> statistic_lower_values{};
        std::array<f64, player_statistic_count> statistic_upper_values{};
    };
} // namespace velk
