#include "game/simulations/units/sounds/unit_sounds_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"

#include <algorithm>

namespace velk
{
    namespace unit_sounds_definition_detail
    {
        bool are_same_sounds(const resource_ptr<fmod_sound>& a, const resource_ptr<fmod_sound>& b)
        {
            return a.get_id() == b.get_id();
        }

        bool are_same_sound_lists(const std::vector<resource_ptr<fmod_sound>>& a,
                                  const std::vector<resource_ptr<fmod_sound>>& b)
        {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), &are_same_sounds);
        }

        // Writes the presence flag, true when the value differs from the
        // default; reading answers whether the key is there.
        template <typename T>
        bool serialize_presence_unless_default(serializer& s, std::string_view key, const T& value,
                                               const T& default_value)
        {
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence(key, is_present);
                return is_present;
            }
            const bool is_different = !(value == default_value);
            s.get_writer().write_presence(key, is_different);
            return is_different;
        }

        json_schema_property make_sound_ref()
        {
            return json_schema_property::from_ref(make_json_schema_def_ref("sound_ptr"));
        }
    } // namespace unit_sounds_definition_detail

    bool operator==(const unit_move_sounds_definition& a, const unit_move_sounds_definition& b)
    {
        return std::equal(a.sounds.begin(), a.sounds.end(), b.sounds.begin(),
                          &unit_sounds_definition_detail::are_same_sounds);
    }

    bool operator==(const unit_dialogue_emotion_sounds& a, const unit_dialogue_emotion_sounds& b)
    {
        return std::equal(a.emotions.begin(), a.emotions.end(), b.emotions.begin(),
                          &unit_sounds_definition_detail::are_same_sound_lists);
    }

    void serialize_unit_move_sounds_definition(serializer& s, std::string_view key, unit_move_sounds_definition& sounds,
                                               const unit_move_sounds_definition& default_sounds)
    {
        if (!unit_sounds_definition_detail::serialize_presence_unless_default(s, key, sounds, default_sounds))
        {
            if (s.is_reading())
            {
                for (std::size_t i = 0; i < sounds.sounds.size(); ++i)
                {
                    sounds.sounds[i].set_id(default_sounds.sounds[i].get_id());
                }
            }
            return;
        }
        begin_object(s, key);
        for (std::size_t i = 0; i < sounds.sounds.size(); ++i)
        {
            serialize_resource_ptr_with_default(s, to_string(static_cast<unit_move_sound_type>(i)), sounds.sounds[i],
                                                "");
        }
        end_object(s);
    }

    void serialize_unit_dialogue_emotions(serializer& s, std::string_view key, unit_dialogue_emotion_sounds& sounds,
                                          const unit_dialogue_emotion_sounds& default_sounds)
    {
        if (!unit_sounds_definition_detail::serialize_presence_unless_default(s, key, sounds, default_sounds))
        {
            if (s.is_reading())
            {
                sounds = default_sounds;
            }
            return;
        }
        begin_object(s, key);
        for (std::size_t i = 0; i < sounds.emotions.size(); ++i)
        {
            serialize_optional_vector(s, to_string(static_cast<unit_dialogue_emotion_type>(i)), sounds.emotions[i]);
        }
        end_object(s);
    }

    void serialize_unit_dialogue_definition(serializer& s, std::string_view key, unit_dialogue_definition& dialogue,
                                            const unit_dialogue_definition& default_dialogue)
    {
        if (!unit_sounds_definition_detail::serialize_presence_unless_default(s, key, dialogue, default_dialogue))
        {
            if (s.is_reading())
            {
                dialogue = default_dialogue;
            }
            return;
        }
        begin_object(s, key);
        for (std::size_t i = 0; i < dialogue.sound_types.size(); ++i)
        {
            serialize_unit_dialogue_emotions(s, to_string(static_cast<unit_dialogue_sound_type>(i)),
                                             dialogue.sound_types[i], default_dialogue.sound_types[i]);
        }
        end_object(s);
    }

    void serialize(serializer& s, unit_sounds_definition& sounds)
    {
        static const unit_sounds_definition default_sounds{};
        serialize_unit_move_sounds_definition(s, "move_sounds", sounds.move_sounds, default_sounds.move_sounds);
        serialize_unit_dialogue_definition(s, "dialogue", sounds.dialogue, default_sounds.dialogue);
    }

    json_schema_property make_json_schema_unit_sounds_definition()
    {
        json_schema_object object;
        object.add_property("move_sounds",
                            json_schema_property::from_ref(make_json_schema_def_ref("unit_move_sounds_definition")));
        object.add_property("dialogue",
                            json_schema_property::from_ref(make_json_schema_def_ref("unit_dialogue_definition")));
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_unit_move_sounds_definition()
    {
        json_schema_object object;
        for (std::size_t i = 0; i < static_cast<std::size_t>(unit_move_sound_type::count); ++i)
        {
            object.add_property(std::string(to_string(static_cast<unit_move_sound_type>(i))),
                                unit_sounds_definition_detail::make_sound_ref());
        }
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_unit_dialogue_emotions()
    {
        json_schema_object object;
        for (std::size_t i = 0; i < static_cast<std::size_t>(unit_dialogue_emotion_type::count); ++i)
        {
            object.add_property(std::string(to_string(static_cast<unit_dialogue_emotion_type>(i))),
                                json_schema_property::from_items(
                                    json_schema_items::from_property(unit_sounds_definition_detail::make_sound_ref())));
        }
        return json_schema_property::from_object(std::move(object));
    }

    json_schema_property make_json_schema_unit_dialogue_definition()
    {
        json_schema_object object;
        for (std::size_t i = 0; i < static_cast<std::size_t>(unit_dialogue_sound_type::count); ++i)
        {
            object.add_property(std::string(to_string(static_cast<unit_dialogue_sound_type>(i))),
                                make_json_schema_unit_dialogue_emotions());
        }
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
