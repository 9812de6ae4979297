#include "game/simulations/players/colors/playable_player_visuals_state.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_playable_player_visuals_state(serializer& s, playable_player_visuals_state& visuals)
    {
        serialize_size(s, "portrait_index", visuals.portrait_index);
        serialize_size(s, "icon_index", visuals.icon_index);
        serialize_size(s, "color_group_index", visuals.color_group_index);
        serialize_size(s, "secondary_color_index", visuals.secondary_color_index);
        serialize(s, "use_minimal_team_color", visuals.use_minimal_team_color);
    }
} // namespace velk
