#include "game/uniforms/player_race_uniforms.h"

#include "game/uniforms/uniform_patch_functions.h"

namespace velk
{
    namespace
    {
        const resource_id* player_race_pick(const std::vector<resource_id>& ids, u64 index)
        {
            if (ids.empty())
            {
                return nullptr;
            }
            return &ids[static_cast<std::size_t>(index % ids.size())];
        }
    } // namespace

    const resource_id* player_race_definition::get_portrait(u64 index) const
    {
        return player_race_pick(portraits, index);
    }

    const resource_id* player_race_definition::get_icon(u64 index) const
    {
        return player_race_pick(icons, index);
    }

    void serialize(serializer& s, player_race_definition& race)
    {
        serialize(s, "name", race.name);
        serialize(s, "localized_name", race.localized_name);
        serialize_optional_vector(s, "portraits", race.portraits);
        serialize_optional_vector(s, "icons", race.icons);
    }

    void player_race_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "races", races);
    }

    std::optional<u64> player_race_uniforms::find_race_index(std::string_view name) const
    {
        for (std::size_t i = 0; i < races.size(); ++i)
        {
            if (races[i].name == name)
            {
                return i;
            }
        }
        return std::nullopt;
    }
} // namespace velk
