#pragma once

#include "engine/math/float3.h"
#include "engine/sounds/sound_group.h"

#include <optional>

namespace velk
{
    // Where a positionable playback sounds from, relative to the listener.
    struct sound_3d_attributes
    {
        float3 position;
        float3 velocity;
        f32 min_attenuation_distance = 1.0f;
        f32 max_attenuation_distance = 1.0f;
    };

    // The parameters of one playback.
    struct sound_play_params
    {
        f32 volume = 1.0f;
        std::optional<sound_3d_attributes> attributes_3d;
    };

    // The parameters an FMOD sound is created with. Sound data is loaded
    // once per distinct set.
    struct sound_create_params
    {
        bool is_looping = false;
        bool is_positionable = false;
        std::optional<sound_group> group;

        friend bool operator==(const sound_create_params&, const sound_create_params&) = default;
    };
} // namespace velk
