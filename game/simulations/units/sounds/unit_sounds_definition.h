#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/sounds/fmod_sound.h"
#include "game/simulations/units/sounds/unit_dialogue_emotion_type.h"
#include "game/simulations/units/sounds/unit_dialogue_sound_type.h"
#include "game/simulations/units/sounds/unit_move_sound_type.h"

#include <array>
#include <string_view>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;

    // One sound per move sound type; all empty by default.
    struct unit_move_sounds_definition
    {
        std::array<resource_ptr<fmod_sound>, static_cast<std::size_t>(unit_move_sound_type::count)> sounds;

        // References are equal when their ids are.
        friend bool operator==(const unit_move_sounds_definition& a, const unit_move_sounds_definition& b);
    };

    // The voice lines of one dialogue sound type: a list of sounds per emotion.
    struct unit_dialogue_emotion_sounds
    {
        std::array<std::vector<resource_ptr<fmod_sound>>, static_cast<std::size_t>(unit_dialogue_emotion_type::count)>
            emotions;

        friend bool operator==(const unit_dialogue_emotion_sounds& a, const unit_dialogue_emotion_sounds& b);
    };

    // The voice lines of every dialogue sound type; all lists empty by default.
    struct unit_dialogue_definition
    {
        std::array<unit_dialogue_emotion_sounds, static_cast<std::size_t>(unit_dialogue_sound_type::count)> sound_types;

        friend bool operator==(const unit_dialogue_definition&, const unit_dialogue_definition&) = default;
    };

    // The "sounds" part of a unit skin: what the unit plays while it moves
    // and what its crew says.
    struct unit_sounds_definition
    {
        unit_move_sounds_definition move_sounds;
        unit_dialogue_definition dialogue;

        friend bool operator==(const unit_sounds_definition&, const unit_sounds_definition&) = default;
    };

    // "move_sounds" and "dialogue"; every level is left out when it holds
    // only the defaults (empty references and lists), and an absent level
    // reads as the default.
    void serialize(serializer& s, unit_sounds_definition& sounds);

    // "none", "engine", "hyperspace_travel" under the key; a reference with
    // an empty id leaves its key out.
    void serialize_unit_move_sounds_definition(serializer& s, std::string_view key, unit_move_sounds_definition& sounds,
                                               const unit_move_sounds_definition& default_sounds);
    // One object per dialogue sound type in type order under the key.
    void serialize_unit_dialogue_definition(serializer& s, std::string_view key, unit_dialogue_definition& dialogue,
                                            const unit_dialogue_definition& default_dialogue);
    // The "neutral", "scared", "smug" lists of one dialogue sound type.
    void serialize_unit_dialogue_emotions(serializer& s, std::string_view key, unit_dialogue_emotion_sounds& sounds,
                                          const unit_dialogue_emotion_sounds& default_sounds);

    // The object schemas, which refer to the shared definitions
    // "unit_move_sounds_definition", "unit_dialogue_definition" and "sound_ptr".
    json_schema_property make_json_schema_unit_sounds_definition();
    json_schema_property make_json_schema_unit_move_sounds_definition();
    json_schema_property make_json_schema_unit_dialogue_definition();
    json_schema_property make_json_schema_unit_dialogue_emotions();
} // namespace velk
