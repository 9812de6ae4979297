#include "game/simulations/players/player_options.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
namespace velk
{
    player_options::player_options()
    {
        for (std::size_t i = 0; i < _options.size(); ++i)
        {
            _options[i] = is_player_option_enabled_by_default(static_cast<player_option>(i));
        }
    }

    void serialize(serializer& s, player_options& options)
    {
        serialize(s, "options", options._options, true);
    }

    u32 make_checksum(const player_options& options)
    {
        return make_list_checksum(options._options, [](bool state) { return checksum_bool(state); });
    }
} // namespace velk
