#include "sdk/fmod/fmod.h"

#include "sdk/fmod/fmod_channel_state.h"

#include <cmath>

namespace velk::sdk::fmod
{
    namespace fmod_channel_detail
    {
        bool is_finite_vector(const vector3& value)
        {
            return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
        }
    } // namespace fmod_channel_detail

    channel::state* channel::find_state(result& failure) const
    {
        failure = _state != nullptr ? result::ok : _ended_result;
        return _state;
    }

    template <typename Action> result channel::with_state(Action&& action) const
    {
        std::lock_guard lock(_system._mutex);
        result failure = result::ok;
        if (state* playing = find_state(failure))
        {
            action(*playing);
        }
        return failure;
    }

    result channel::set_volume(float volume)
    {
        if (!std::isfinite(volume))
        {
            return result::err_invalid_float;
        }
        return with_state([&](state& playing) { playing.volume = volume; });
    }

    result channel::get_volume(float* volume) const
    {
        if (volume == nullptr)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) { *volume = playing.volume; });
    }

    result channel::is_playing(bool* is_playing) const
    {
        if (is_playing == nullptr)
        {
            return result::err_invalid_param;
        }
        *is_playing = false;
        return with_state([&](state&) { *is_playing = true; });
    }

    result channel::stop()
    {
        return with_state([&](state& playing) { _system.end_channel(playing, result::err_invalid_handle); });
    }

    result channel::set_paused(bool is_paused)
    {
        return with_state([&](state& playing) { playing.is_paused = is_paused; });
    }

    result channel::get_paused(bool* is_paused) const
    {
        if (is_paused == nullptr)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) { *is_paused = playing.is_paused; });
    }

    result channel::set_mute(bool is_muted)
    {
        return with_state([&](state& playing) { playing.is_muted = is_muted; });
    }

    result channel::get_mute(bool* is_muted) const
    {
        if (is_muted == nullptr)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) { *is_muted = playing.is_muted; });
    }

    result channel::set_priority(int priority)
    {
        if (priority < 0 || priority > 256)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) { playing.priority = priority; });
    }

    result channel::get_priority(int* priority) const
    {
        if (priority == nullptr)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) { *priority = playing.priority; });
    }

    result channel::set_position(std::uint32_t position, time_unit unit)
    {
        std::lock_guard lock(_system._mutex);
        result failure = result::ok;
        state* playing = find_state(failure);
        if (playing == nullptr)
        {
            return failure;
        }
        const ogg_length& length = playing->played->_length;
        double position_ms = 0.0;
        switch (unit)
        {
        case time_unit::ms:
            position_ms = position;
            break;
        case time_unit::pcm:
            position_ms = static_cast<double>(position) * 1000.0 / length.sample_rate;
            break;
        default:
            return result::err_invalid_param;
        }
        if (position_ms > playing->played->get_length_ms())
        {
            return result::err_invalid_position;
        }
        playing->position_ms = position_ms;
        return result::ok;
    }

    result channel::get_position(std::uint32_t* position, time_unit unit) const
    {
        if (position == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        result failure = result::ok;
        const state* playing = find_state(failure);
        if (playing == nullptr)
        {
            *position = 0;
            return failure;
        }
        switch (unit)
        {
        case time_unit::ms:
            *position = static_cast<std::uint32_t>(playing->position_ms);
            return result::ok;
        case time_unit::pcm:
            *position =
                static_cast<std::uint32_t>(playing->position_ms * playing->played->_length.sample_rate / 1000.0);
            return result::ok;
        default:
            return result::err_invalid_param;
        }
    }

    result channel::set_3d_attributes(const vector3* position, const vector3* velocity)
    {
        if ((position != nullptr && !fmod_channel_detail::is_finite_vector(*position)) ||
            (velocity != nullptr && !fmod_channel_detail::is_finite_vector(*velocity)))
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) {
            if (position != nullptr)
            {
                playing.position = *position;
            }
            if (velocity != nullptr)
            {
                playing.velocity = *velocity;
            }
        });
    }

    result channel::get_3d_attributes(vector3* position, vector3* velocity) const
    {
        return with_state([&](state& playing) {
            if (position != nullptr)
            {
                *position = playing.position;
            }
            if (velocity != nullptr)
            {
                *velocity = playing.velocity;
            }
        });
    }

    result channel::set_3d_min_max_distance(float min_distance, float max_distance)
    {
        if (!std::isfinite(min_distance) || !std::isfinite(max_distance))
        {
            return result::err_invalid_float;
        }
        if (min_distance < 0.0f || max_distance < min_distance)
        {
            return result::err_invalid_param;
        }
        return with_state([&](state& playing) {
            playing.min_distance = min_distance;
            playing.max_distance = max_distance;
        });
    }

    result channel::get_3d_min_max_distance(float* min_distance, float* max_distance) const
    {
        return with_state([&](state& playing) {
            if (min_distance != nullptr)
            {
                *min_distance = playing.min_distance;
            }
            if (max_distance != nullptr)
            {
                *max_distance = playing.max_distance;
            }
        });
    }

    result channel::get_current_sound(sound** current) const
    {
        if (current == nullptr)
        {
            return result::err_invalid_param;
        }
        *current = nullptr;
        return with_state([&](state& playing) { *current = playing.played; });
    }

    result channel::get_channel_group(channel_group** group) const
    {
        if (group == nullptr)
        {
            return result::err_invalid_param;
        }
        *group = nullptr;
        return with_state([&](state& playing) { *group = playing.group; });
    }
} // namespace velk::sdk::fmod
