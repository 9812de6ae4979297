#include "engine/sounds/fmod_sound_hook.h"

#include "engine/sounds/fmod_result_check.h"
#include "engine/sounds/fmod_streaming_sound.h"
#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "sdk/fmod/fmod.h"

#include <algorithm>

namespace velk
{
    namespace fmod_sound_hook_detail
    {
        sdk::fmod::vector3 to_fmod_vector(const float3& value)
        {
            return sdk::fmod::vector3{value.x, value.y, value.z};
        }
    } // namespace fmod_sound_hook_detail

    fmod_sound_hook::fmod_sound_hook() = default;

    fmod_sound_hook::~fmod_sound_hook()
    {
        if (_is_looping)
        {
            VELK_ASSERT(_channel == nullptr);
        }
        std::lock_guard lock(_mutex);
        if (_streaming_sound != nullptr)
        {
            // A looping stream that has not started yet could never be
            // stopped without its hook.
            if (_streaming_sound->is_looping)
            {
                _streaming_sound->is_stopped = true;
            }
            break_streaming_link();
        }
    }

    void fmod_sound_hook::set_channel(sdk::fmod::channel* channel, bool is_looping)
    {
        VELK_ASSERT(_channel == nullptr);
        _channel = channel;
        _is_looping = is_looping;
    }

    bool fmod_sound_hook::is_playing() const
    {
        if (_channel == nullptr)
        {
            return false;
        }
        bool is_playing = false;
        check_fmod_channel_result(_channel->is_playing(&is_playing), "_channel->isPlaying(&is_playing)");
        return is_playing;
    }

    void fmod_sound_hook::stop()
    {
        if (_channel != nullptr)
        {
            check_fmod_channel_result(_channel->stop(), "_channel->stop()");
            _channel = nullptr;
        }
        std::lock_guard lock(_mutex);
        if (_is_streaming && _streaming_sound != nullptr)
        {
            _streaming_sound->is_stopped = true;
            break_streaming_link();
        }
    }

    void fmod_sound_hook::start_fade(f32 target_volume, f32 duration_seconds)
    {
        start_fade_at(target_volume, duration_seconds, get_monotonic_nanoseconds());
    }

    void fmod_sound_hook::start_fade_at(f32 target_volume, f32 duration_seconds, i64 now_nanoseconds)
    {
        f32 volume = 0.0f;
        if (_channel != nullptr)
        {
            check_fmod_channel_result(_channel->get_volume(&volume), "_channel->getVolume(&volume)");
        }
        _fade_start_time = now_nanoseconds;
        _fade_start_volume = volume;
        _fade_target_volume = target_volume;
        _fade_duration = duration_seconds;
        _is_fading = true;
    }

    void fmod_sound_hook::update_fade()
    {
        update_fade_at(get_monotonic_nanoseconds());
    }

    void fmod_sound_hook::update_fade_at(i64 now_nanoseconds)
    {
        if (_channel == nullptr || !_is_fading)
        {
            return;
        }
        const i64 elapsed_ms = std::max<i64>(now_nanoseconds - _fade_start_time, 0) / 1'000'000;
        const f32 elapsed = static_cast<f32>(elapsed_ms) * 0.001f;
        f32 volume = _fade_start_volume;
        if (VELK_CHECK(_fade_duration != 0.0f))
        {
            volume = _fade_start_volume + (_fade_target_volume - _fade_start_volume) * elapsed / _fade_duration;
            volume = std::clamp(volume, std::min(_fade_start_volume, _fade_target_volume),
                                std::max(_fade_start_volume, _fade_target_volume));
        }
        check_fmod_channel_result(_channel->set_volume(volume), "_channel->setVolume(volume)");
        if (!(volume > 0.0f))
        {
            stop();
        }
    }

    void fmod_sound_hook::set_3d_attributes(const float3& position, const float3& velocity)
    {
        if (_channel == nullptr)
        {
            return;
        }
        const sdk::fmod::vector3 fmod_position = fmod_sound_hook_detail::to_fmod_vector(position);
        const sdk::fmod::vector3 fmod_velocity = fmod_sound_hook_detail::to_fmod_vector(velocity);
        check_fmod_channel_result(_channel->set_3d_attributes(&fmod_position, &fmod_velocity),
                                  "_channel->set3DAttributes(&position, &velocity)");
    }

    u32 fmod_sound_hook::get_length_in_ms() const
    {
        if (_channel == nullptr)
        {
            return 0;
        }
        sdk::fmod::sound* current = nullptr;
        check_fmod_channel_result(_channel->get_current_sound(&current), "_channel->getCurrentSound(&sound)");
        if (current == nullptr)
        {
            return 0;
        }
        u32 length = 0;
        check_fmod_result(current->get_length(&length, sdk::fmod::time_unit::ms),
                          "sound->getLength(&length, FMOD_TIMEUNIT_MS)");
        return length;
    }

    u32 fmod_sound_hook::get_position_in_ms() const
    {
        if (_channel == nullptr)
        {
            return 0;
        }
        u32 position = 0;
        check_fmod_channel_result(_channel->get_position(&position, sdk::fmod::time_unit::ms),
                                  "_channel->getPosition(&position, FMOD_TIMEUNIT_MS)");
        return position;
    }

    void fmod_sound_hook::set_position_in_ms(u32 position)
    {
        if (_channel == nullptr)
        {
            return;
        }
        check_fmod_channel_result(_channel->set_position(position, sdk::fmod::time_unit::ms),
                                  "_channel->setPosition(position, FMOD_TIMEUNIT_MS)");
    }

    bool fmod_sound_hook::is_streaming() const
    {
        std::lock_guard lock(_mutex);
        return _is_streaming;
    }

    void fmod_sound_hook::link_streaming_sound(fmod_streaming_sound& streaming_sound)
    {
        std::lock_guard lock(_mutex);
        VELK_ASSERT(!_is_streaming);
        VELK_ASSERT(_streaming_sound == nullptr);
        VELK_ASSERT(streaming_sound.hook == nullptr);
        _streaming_sound = &streaming_sound;
        _is_streaming = true;
        streaming_sound.hook = this;
    }

    void fmod_sound_hook::unlink_streaming_sound(fmod_streaming_sound& streaming_sound)
    {
        std::lock_guard lock(_mutex);
        VELK_ASSERT(_is_streaming);
        if (_streaming_sound == &streaming_sound)
        {
            break_streaming_link();
        }
    }

    void fmod_sound_hook::break_streaming_link()
    {
        VELK_ASSERT(_streaming_sound->hook == this);
        _streaming_sound->hook = nullptr;
        _streaming_sound = nullptr;
        _is_streaming = false;
    }
} // namespace velk
