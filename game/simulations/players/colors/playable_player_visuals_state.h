#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // What a playable player picked in the lobby to look like.
    struct playable_player_visuals_state
    {
        u64 portrait_index = 0;
        u64 icon_index = 0;
        u64 color_group_index = 0;
        u64 secondary_color_index = 0;
        bool use_minimal_team_color = false;

        friend bool operator==(const playable_player_visuals_state&, const playable_player_visuals_state&) = default;
    };

    // The four indices as sizes, then "use_minimal_team_color".
    void serialize_playable_player_visuals_state(serializer& s, playable_player_visuals_state& visuals);
    inline void serialize(serializer& s, playable_player_visuals_state& visuals)
    {
        serialize_playable_player_visuals_state(s, visuals);
    }
} // namespace velk
