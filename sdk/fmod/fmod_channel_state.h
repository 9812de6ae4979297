#pragma once

#include "sdk/fmod/fmod.h"

namespace velk::sdk::fmod
{
    // One of the system's channels while a playback holds it.
    struct channel::state
    {
        // The playback's handle; null while the channel is free.
        channel* handle = nullptr;
        sound* played = nullptr;
        channel_group* group = nullptr;
        bool is_paused = false;
        bool is_muted = false;
        float volume = 1.0f;
        // FMOD's default priority of a sound.
        int priority = 128;
        double position_ms = 0.0;
        vector3 position;
        vector3 velocity;
        float min_distance = 1.0f;
        float max_distance = 10000.0f;
        std::uint64_t play_order = 0;
    };
} // namespace velk::sdk::fmod
