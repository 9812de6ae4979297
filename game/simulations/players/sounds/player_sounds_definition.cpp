#include "game/simulations/players/sounds/player_sounds_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/players/serialize_player_plain.h"

namespace velk
{
    void serialize(serializer& s, player_sound& sound)
    {
        serialize_resource_ptr_with_default(s, "sound", sound.sound, "");
        serialize_bool_with_default(s, "is_dialogue", sound.is_dialogue, false);
    }

    void serialize(serializer& s, player_unit_build_kind_sound& sound)
    {
        serialize(s, "build_kind", sound.build_kind);
        serialize(s, "sound_id", sound.sound_id);
    }

    void serialize(serializer& s, player_sounds_definition& definition)
    {
        const bool has_user_interface_sounds =
            serialize_player_plain(s, "user_interface_sounds", [&](serializer& s, std::string_view key) {
                begin_object(s, key);
                for (std::size_t id = 0; id < definition.user_interface_sounds.size(); ++id)
                {
                    serialize_player_plain(s, to_string(static_cast<player_user_interface_sound_id>(id)),
                                           [&](serializer& s, std::string_view key) {
                                               serialize_object(s, key, definition.user_interface_sounds[id]);
                                           });
                }
                end_object(s);
            });
        if (!has_user_interface_sounds)
        {
            definition.user_interface_sounds = {};
        }
        serialize_optional_vector(s, "unit_build_kind_sounds", definition.unit_build_kind_sounds);
    }
} // namespace velk
