#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/sounds/fmod_sound.h"
#include "game/simulations/players/sounds/player_user_interface_sound_id.h"
#include "game/simulations/units/build/unit_build_kind.h"

#include <array>
#include <vector>

namespace velk
{
    class serializer;

    // One sound the interface plays; a dialogue line waits its turn in the
    // dialogue queue.
    struct player_sound
    {
        resource_ptr<fmod_sound> sound;
        bool is_dialogue = false;
    };

    void serialize(serializer& s, player_sound& sound);

    // The sound played for units of a build kind.
    struct player_unit_build_kind_sound
    {
        unit_build_kind build_kind;
        player_user_interface_sound_id sound_id = player_user_interface_sound_id::set_rally_point;
    };

    void serialize(serializer& s, player_unit_build_kind_sound& sound);

    // The "sounds" part of a player definition: one sound per interface
    // event and the sounds of unit build kinds.
    struct player_sounds_definition
    {
        std::array<player_sound, static_cast<std::size_t>(player_user_interface_sound_id::count)> user_interface_sounds;
        std::vector<player_unit_build_kind_sound> unit_build_kind_sounds;

        const player_sound& get(player_user_interface_sound_id id) const
        {
            return user_interface_sounds[static_cast<std::size_t>(id)];
        }
    };

    // "user_interface_sounds" (one key per id, in id order), then
    // "unit_build_kind_sounds" (left out when empty).
    void serialize(serializer& s, player_sounds_definition& definition);
} // namespace velk
