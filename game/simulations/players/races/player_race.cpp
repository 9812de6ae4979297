#include "game/simulations/players/races/player_race.h"

#include "engine/utility/assert.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    void player_race::resolve_uniforms_index(const game_uniforms& uniforms, std::vector<std::string>& errors)
    {
        const std::optional<u64> index = uniforms.player_race.find_race_index(get_name().get_text());
        if (!index.has_value())
        {
            errors.push_back(fmt::format("player_race not found in uniforms: {}", get_name().get_text()));
        }
        set_uniforms_index(index.value_or(0));
    }

    const player_race_definition* player_race::get_race_definition(const game_uniforms& uniforms) const
    {
        if (!VELK_CHECK(has_uniforms_index()))
        {
            return nullptr;
        }
        const u64 index = *get_uniforms_index();
        const auto& races = uniforms.player_race.races;
        if (index < races.size())
        {
            return &races[static_cast<std::size_t>(index)];
        }
        VELK_ASSERT(index == 0);
        return nullptr;
    }

    void serialize(serializer& s, std::string_view key, player_race& race)
    {
        serialize_uniforms_entry_reference(s, key, race);
    }
} // namespace velk
