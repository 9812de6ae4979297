#pragma once

#include "engine/resources/resource_address.h"
#include "engine/resources/resource_system.h"
#include "engine/sounds/sound_channel_group.h"
#include "engine/sounds/sound_play_params.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace velk
{
    namespace sdk::fmod
    {
        class channel;
        class sound;
        enum class result : std::int32_t;
    } // namespace sdk::fmod

    class fmod_sound_hook;
    class fmod_sound_system;

    // One streaming playback from its request until FMOD closed its file.
    // FMOD reads the file on its own threads through the callbacks below,
    // which take mutex around the stream; the link to the hook is guarded by
    // the hook's mutex; the rest belongs to the sound system's update, clean-up
    // and play path.
    struct fmod_streaming_sound
    {
        fmod_streaming_sound(fmod_sound_system& owner, resource_address file_address, bool looping,
                             sound_channel_group group, u32 fmod_priority, const sound_play_params& play_params);
        // Only once FMOD let go of everything and the hook is unlinked.
        ~fmod_streaming_sound();

        fmod_streaming_sound(const fmod_streaming_sound&) = delete;
        fmod_streaming_sound& operator=(const fmod_streaming_sound&) = delete;

        fmod_sound_system& system;
        resource_address address;
        bool is_looping = false;
        sound_channel_group channel_group = sound_channel_group::gui;
        u32 priority = 0;
        sound_play_params params;
        bool is_waiting_to_start = false;
        // Set by a hook on any thread; also set when nothing will ever play it.
        std::atomic<bool> is_stopped = false;
        resource_stream_ptr stream;
        std::mutex mutex;
        sdk::fmod::sound* sound = nullptr;
        sdk::fmod::channel* channel = nullptr;
        fmod_sound_hook* hook = nullptr;
    };

    // The file callbacks of streaming sounds; the user data is the record.
    namespace fmod_streaming_file_callbacks
    {
        sdk::fmod::result open(const char* name, std::uint32_t* file_size, void** handle, void* user_data);
        sdk::fmod::result close(void* handle, void* user_data);
        sdk::fmod::result read(void* handle, void* buffer, std::uint32_t size, std::uint32_t* bytes_read,
                               void* user_data);
        sdk::fmod::result seek(void* handle, std::uint32_t position, void* user_data);
    } // namespace fmod_streaming_file_callbacks
} // namespace velk
