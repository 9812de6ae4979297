#include "sdk/fmod/fmod.h"

#include <atomic>

namespace velk::sdk::fmod
{
    namespace
    {
        std::atomic<std::uint32_t> library_version{0x00020200};
    } // namespace

    const char* get_error_string(result value)
    {
        switch (value)
        {
        case result::ok:
            return "No errors.";
        case result::err_channel_stolen:
            return "The specified channel has been reused to play another sound.";
        case result::err_initialized:
            return "Cannot call this command after System::init.";
        case result::err_invalid_handle:
            return "An invalid object handle was used.";
        case result::err_invalid_param:
            return "An invalid parameter was passed to this function.";
        case result::err_maxaudible:
            return "Reached maximum audible playback count for this sound's soundgroup.";
        case result::err_uninitialized:
            return "This command failed because System::init or System::setDriver was not called.";
        }
        return static_cast<std::int32_t>(value) > 81 ? "Unknown error." : "An error occurred.";
    }

    void set_library_version(std::uint32_t version)
    {
        library_version = version;
    }

    result channel_group::set_volume(float volume)
    {
        _volume = volume;
        ++_volume_set_count;
        return result::ok;
    }

    result channel_group::get_volume(float* volume) const
    {
        if (volume == nullptr)
        {
            return result::err_invalid_param;
        }
        *volume = _volume;
        return result::ok;
    }

    result sound_group::set_max_audible(int max_audible)
    {
        _max_audible = max_audible;
        ++_max_audible_set_count;
        return result::ok;
    }

    result sound_group::get_max_audible(int* max_audible) const
    {
        if (max_audible == nullptr)
        {
            return result::err_invalid_param;
        }
        *max_audible = _max_audible;
        return result::ok;
    }

    result sound_group::set_max_audible_behavior(sound_group_behavior behavior)
    {
        if (static_cast<std::uint32_t>(behavior) > static_cast<std::uint32_t>(sound_group_behavior::steal_lowest))
        {
            return result::err_invalid_param;
        }
        _behavior = behavior;
        return result::ok;
    }

    result sound_group::get_max_audible_behavior(sound_group_behavior* behavior) const
    {
        if (behavior == nullptr)
        {
            return result::err_invalid_param;
        }
        *behavior = _behavior;
        return result::ok;
    }

    system::system() : _master_channel_group("ChannelGroup") {}

    result system::create(system** created)
    {
        if (created == nullptr)
        {
            return result::err_invalid_param;
        }
        *created = new system();
        return result::ok;
    }

    result system::get_version(std::uint32_t* version) const
    {
        if (version == nullptr)
        {
            return result::err_invalid_param;
        }
        *version = library_version;
        return result::ok;
    }

    result system::init(int max_channels, std::uint32_t, void*)
    {
        if (_is_initialized)
        {
            return result::err_initialized;
        }
        if (max_channels <= 0)
        {
            return result::err_invalid_param;
        }
        _is_initialized = true;
        return result::ok;
    }

    result system::get_master_channel_group(channel_group** group)
    {
        if (group == nullptr)
        {
            return result::err_invalid_param;
        }
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        *group = &_master_channel_group;
        return result::ok;
    }

    result system::create_channel_group(const char* name, channel_group** group)
    {
        if (group == nullptr || name == nullptr)
        {
            return result::err_invalid_param;
        }
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        _channel_groups.push_back(std::make_unique<channel_group>(name));
        *group = _channel_groups.back().get();
        return result::ok;
    }

    result system::create_sound_group(const char* name, sound_group** group)
    {
        if (group == nullptr || name == nullptr)
        {
            return result::err_invalid_param;
        }
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        _sound_groups.push_back(std::make_unique<sound_group>(name));
        *group = _sound_groups.back().get();
        return result::ok;
    }

    result system::close()
    {
        _is_initialized = false;
        return result::ok;
    }

    result system::release()
    {
        delete this;
        return result::ok;
    }

    result channel::is_playing(bool* playing) const
    {
        if (playing == nullptr)
        {
            return result::err_invalid_param;
        }
        *playing = false;
        return result::ok;
    }

    result channel::stop()
    {
        return result::ok;
    }
} // namespace velk::sdk::fmod
