#pragma once

#include "engine/math/float3.h"
#include "engine/math/transform.h"
#include "engine/resources/resource_id.h"

#include <vector>

namespace velk
{
    class fmod_sound_hook;
    class fmod_sound_system;
    class unit;

    // The sounds the client plays for units. So far one play call: the list
    // of playing sounds and their listener come with the main view.
    class game_client_sounds
    {
      public:
        // Plays through the sound system when there is one.
        explicit game_client_sounds(fmod_sound_system* sounds = nullptr) : _sounds(sounds) {}

        struct played_unit_sound
        {
            const velk::unit* unit = nullptr;
            resource_id sound;
            float3 position;
        };

        // Plays the positionable sound for the unit at the transform's
        // position on the hook (a sound that does not resolve plays nothing)
        // and records the call.
        void play_unit_sound(const unit& unit, const resource_id& sound, const transform& world, const float3& velocity,
                             fmod_sound_hook& hook);

        const std::vector<played_unit_sound>& get_played_unit_sounds() const { return _played; }

      private:
        fmod_sound_system* _sounds;
        std::vector<played_unit_sound> _played;
    };
} // namespace velk
