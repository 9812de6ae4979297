#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <mutex>

namespace velk
{
    namespace sdk::fmod
    {
        class channel;
    } // namespace sdk::fmod

    class fmod_sound_system;
    struct fmod_streaming_sound;

    // The caller's handle on one playback: stops it, tells whether it still
    // plays, fades its volume, moves it in 3D and reads or sets its position.
    // Every looping sound is played with one, since it is the only way to
    // stop it. A hook given to a streaming playback is linked to its record
    // until the record is released or the hook stops.
    class fmod_sound_hook
    {
      public:
        fmod_sound_hook();
        // A looping sound must be stopped first; a non-looping one may play
        // on to its end.
        ~fmod_sound_hook();

        fmod_sound_hook(const fmod_sound_hook&) = delete;
        fmod_sound_hook& operator=(const fmod_sound_hook&) = delete;

        // The channel of the playback this hook carries; the hook must be idle.
        void set_channel(sdk::fmod::channel* channel, bool is_looping);

        // False without a channel, and once FMOD ended or took it over.
        bool is_playing() const;
        // Stops the playback (a stream still opening never starts). Safe to
        // call repeatedly.
        void stop();

        // Fades from the channel's current volume to the target over the
        // duration; update_fade moves it on.
        void start_fade(f32 target_volume, f32 duration_seconds);
        void start_fade_at(f32 target_volume, f32 duration_seconds, i64 now_nanoseconds);
        // Sets the volume the fade has reached; a fade that reaches zero stops
        // the playback. Nothing without a channel or before the first fade.
        void update_fade();
        void update_fade_at(i64 now_nanoseconds);

        void set_3d_attributes(const float3& position, const float3& velocity);
        // 0 without a channel or sound.
        u32 get_length_in_ms() const;
        u32 get_position_in_ms() const;
        void set_position_in_ms(u32 position);

        sdk::fmod::channel* get_channel() const { return _channel; }
        bool is_streaming() const;

      private:
        friend class fmod_sound_system;

        // Both called by the sound system: links a new streaming record, and
        // breaks the link to a record being released if it still stands.
        void link_streaming_sound(fmod_streaming_sound& streaming_sound);
        void unlink_streaming_sound(fmod_streaming_sound& streaming_sound);
        // Under _mutex.
        void break_streaming_link();

        sdk::fmod::channel* _channel = nullptr;
        bool _is_looping = false;
        bool _is_streaming = false;
        fmod_streaming_sound* _streaming_sound = nullptr;
        mutable std::mutex _mutex;
        i64 _fade_start_time = 0;
        f32 _fade_start_volume = 0.0f;
        f32 _fade_target_volume = 0.0f;
        f32 _fade_duration = 0.0f;
        bool _is_fading = false;
    };
} // namespace velk
