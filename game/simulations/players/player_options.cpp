#include "game/simulations/players/player_options.h"

namespace velk
{
    player_options::player_options()
    {
        for (std::size_t i = 0; i < _options.size(); ++i)
        {
            _options[i] = is_player_option_enabled_by_default(static_cast<player_option>(i));
        }
    }
} // namespace velk
