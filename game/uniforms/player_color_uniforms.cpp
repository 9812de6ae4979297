#include "game/uniforms/player_color_uniforms.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_color.h"
#include "game/simulations/players/serialize_player_plain.h"

namespace velk
{
    void player_color_uniforms::serialize(serializer& s)
    {
        serialize_resource_ptr_with_default(s, "null_player_colors", _null_player_colors_group, "");
        serialize_player_plain(s, "minimal_team_color_primary_color", [this](serializer& s, std::string_view key) {
            serialize_color(s, key, _minimal_team_color_primary_color);
        });
        serialize_player_plain(s, "player_alliance_relationship_colors", [this](serializer& s, std::string_view key) {
            begin_object(s, key);
            static constexpr std::array<std::string_view, relationship_count> relationship_names = {"self", "ally",
                                                                                                    "enemy", "none"};
            for (std::size_t i = 0; i < relationship_count; ++i)
            {
                serialize_resource_ptr_with_default(s, relationship_names[i], _relationship_color_groups[i], "");
            }
            end_object(s);
        });
        serialize_optional_vector(s, "playable_player_color_groups", _playable_player_color_groups);
    }

    void player_color_uniforms::resolve_colors()
    {
        if (_null_player_colors_group.has_id())
        {
            _null_player_colors = make_player_colors(*_null_player_colors_group.get(), 0);
        }
        for (std::size_t i = 0; i < relationship_count; ++i)
        {
            if (_relationship_color_groups[i].has_id())
            {
                _relationship_colors[i] = make_player_colors(*_relationship_color_groups[i].get(), 0);
            }
        }
    }

    void player_color_uniforms::refresh_resources()
    {
        if (resource_ptr<player_color_group>::s_factory != nullptr)
        {
            resolve_colors();
        }
    }
} // namespace velk
