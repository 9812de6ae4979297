#include "sdk/fmod/fmod.h"

#include "sdk/fmod/fmod_channel_state.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

namespace velk::sdk::fmod
{
    namespace fmod_system_detail
    {
        std::atomic<std::uint32_t> library_version{0x00020200};
        std::atomic<result> system_create_result{result::ok};

        // A handle's object is used again only after this many newer playbacks
        // ended, as FMOD's handles wrap after many reuses of a channel.
        constexpr std::size_t ended_handles_kept = 65536;
        constexpr int max_channel_count = 4095;

        std::uint64_t read_steady_clock()
        {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                  .count());
        }
    } // namespace fmod_system_detail

    const char* get_error_string(result value)
    {
        switch (value)
        {
        case result::ok:
            return "No errors.";
        case result::err_channel_stolen:
            return "The specified channel has been reused to play another sound.";
        case result::err_file_bad:
            return "Error loading file.";
        case result::err_file_notfound:
            return "File not found.";
        case result::err_format:
            return "Unsupported file or audio format.";
        case result::err_initialized:
            return "Cannot call this command after System::init.";
        case result::err_invalid_float:
            return "Value passed in was a NaN, Inf or denormalized float.";
        case result::err_invalid_handle:
            return "An invalid object handle was used.";
        case result::err_invalid_param:
            return "An invalid parameter was passed to this function.";
        case result::err_invalid_position:
            return "An invalid seek position was passed to this function.";
        case result::err_maxaudible:
            return "Reached maximum audible playback count for this sound's soundgroup.";
        case result::err_memory:
            return "Not enough memory or resources.";
        case result::err_notready:
            return "Operation could not be performed because specified sound/DSP connection is not ready.";
        case result::err_uninitialized:
            return "This command failed because System::init or System::setDriver was not called.";
        }
        return static_cast<std::int32_t>(value) > 81 ? "Unknown error." : "An error occurred.";
    }

    void set_library_version(std::uint32_t version)
    {
        fmod_system_detail::library_version = version;
    }

    void set_system_create_result(result value)
    {
        fmod_system_detail::system_create_result = value;
    }

    result channel_group::set_volume(float volume)
    {
        if (!std::isfinite(volume))
        {
            return result::err_invalid_float;
        }
        std::lock_guard lock(_system._mutex);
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
        std::lock_guard lock(_system._mutex);
        *volume = _volume;
        return result::ok;
    }

    std::uint32_t channel_group::get_volume_set_count() const
    {
        std::lock_guard lock(_system._mutex);
        return _volume_set_count;
    }

    result sound_group::set_max_audible(int max_audible)
    {
        if (max_audible < -1)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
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
        std::lock_guard lock(_system._mutex);
        *max_audible = _max_audible;
        return result::ok;
    }

    result sound_group::set_max_audible_behavior(sound_group_behavior behavior)
    {
        if (static_cast<std::uint32_t>(behavior) > static_cast<std::uint32_t>(sound_group_behavior::steal_lowest))
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        _behavior = behavior;
        return result::ok;
    }

    result sound_group::get_max_audible_behavior(sound_group_behavior* behavior) const
    {
        if (behavior == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        *behavior = _behavior;
        return result::ok;
    }

    result sound_group::get_num_playing(int* count) const
    {
        if (count == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_system._mutex);
        *count = _system.count_playing_in_group(*this);
        return result::ok;
    }

    std::uint32_t sound_group::get_max_audible_set_count() const
    {
        std::lock_guard lock(_system._mutex);
        return _max_audible_set_count;
    }

    system::system()
        : _master_channel_group(*this, "ChannelGroup"),
          _clock(&fmod_system_detail::read_steady_clock), _drivers{driver_info{"Silent output"}}
    {
    }

    system::~system() = default;

    result system::create(system** created)
    {
        if (created == nullptr)
        {
            return result::err_invalid_param;
        }
        *created = nullptr;
        const result create_result = fmod_system_detail::system_create_result;
        if (create_result != result::ok)
        {
            return create_result;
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
        *version = fmod_system_detail::library_version;
        return result::ok;
    }

    result system::init(int max_channels, std::uint32_t flags, void*)
    {
        {
            std::lock_guard lock(_mutex);
            if (_is_initialized)
            {
                return result::err_initialized;
            }
            if (max_channels <= 0 || max_channels > fmod_system_detail::max_channel_count)
            {
                return result::err_invalid_param;
            }
            _is_initialized = true;
            _max_channels = max_channels;
            _init_flags = flags;
            _channel_states.clear();
            for (int i = 0; i < max_channels; ++i)
            {
                _channel_states.push_back(std::make_unique<channel::state>());
            }
            _last_update_time = _clock();
        }
        start_file_thread();
        return result::ok;
    }

    result system::close()
    {
        std::vector<sound*> open_sounds;
        {
            std::lock_guard lock(_mutex);
            if (!_is_initialized)
            {
                return result::ok;
            }
            for (const std::unique_ptr<sound>& live : _sounds)
            {
                open_sounds.push_back(live.get());
            }
        }
        for (sound* open_sound : open_sounds)
        {
            release_sound(*open_sound);
        }
        // Runs the closes of the released streams before it ends.
        stop_file_thread();
        std::lock_guard lock(_mutex);
        for (const std::unique_ptr<channel::state>& state : _channel_states)
        {
            if (state->handle != nullptr)
            {
                end_channel(*state, result::err_invalid_handle);
            }
        }
        _channel_states.clear();
        _is_initialized = false;
        return result::ok;
    }

    result system::release()
    {
        close();
        delete this;
        return result::ok;
    }

    result system::update()
    {
        system_callback callback = nullptr;
        void* user_data = nullptr;
        {
            std::lock_guard lock(_mutex);
            if (!_is_initialized)
            {
                return result::err_uninitialized;
            }
            const std::uint64_t now = _clock();
            const double elapsed_ms =
                now > _last_update_time ? static_cast<double>(now - _last_update_time) / 1e6 : 0.0;
            _last_update_time = now;
            for (const std::unique_ptr<channel::state>& state : _channel_states)
            {
                if (state->handle == nullptr || state->is_paused)
                {
                    continue;
                }
                state->position_ms += elapsed_ms;
                const double length_ms = state->played->get_length_ms();
                if ((state->played->_mode & mode_loop_normal) != 0)
                {
                    if (length_ms > 0.0)
                    {
                        state->position_ms = std::fmod(state->position_ms, length_ms);
                    }
                }
                else if (state->position_ms >= length_ms)
                {
                    end_channel(*state, result::err_invalid_handle);
                }
            }
            if (_is_device_list_changed)
            {
                _is_device_list_changed = false;
                if ((_callback_mask & system_callback_device_list_changed) != 0)
                {
                    callback = _callback;
                    user_data = _user_data;
                }
            }
        }
        // The callback may call back into the system.
        if (callback != nullptr)
        {
            callback(this, system_callback_device_list_changed, nullptr, nullptr, user_data);
        }
        return result::ok;
    }

    result system::set_3d_settings(float doppler_scale, float distance_factor, float rolloff_scale)
    {
        if (!std::isfinite(doppler_scale) || !std::isfinite(distance_factor) || !std::isfinite(rolloff_scale))
        {
            return result::err_invalid_float;
        }
        if (doppler_scale < 0.0f || distance_factor <= 0.0f || rolloff_scale < 0.0f)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        _3d_settings[0] = doppler_scale;
        _3d_settings[1] = distance_factor;
        _3d_settings[2] = rolloff_scale;
        return result::ok;
    }

    result system::get_3d_settings(float* doppler_scale, float* distance_factor, float* rolloff_scale) const
    {
        std::lock_guard lock(_mutex);
        if (doppler_scale != nullptr)
        {
            *doppler_scale = _3d_settings[0];
        }
        if (distance_factor != nullptr)
        {
            *distance_factor = _3d_settings[1];
        }
        if (rolloff_scale != nullptr)
        {
            *rolloff_scale = _3d_settings[2];
        }
        return result::ok;
    }

    result system::get_master_channel_group(channel_group** group)
    {
        if (group == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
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
        std::lock_guard lock(_mutex);
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        _channel_groups.push_back(std::make_unique<channel_group>(*this, name));
        *group = _channel_groups.back().get();
        return result::ok;
    }

    result system::create_sound_group(const char* name, sound_group** group)
    {
        if (group == nullptr || name == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        _sound_groups.push_back(std::make_unique<sound_group>(*this, name));
        *group = _sound_groups.back().get();
        return result::ok;
    }

    result system::play_sound(sound* played, channel_group* group, bool is_paused, channel** started)
    {
        if (started == nullptr)
        {
            return result::err_invalid_param;
        }
        *started = nullptr;
        if (played == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        if (!_is_initialized)
        {
            return result::err_uninitialized;
        }
        if (played->_open_state != open_state::ready)
        {
            return result::err_notready;
        }
        const sound_group* limited = played->_group;
        if (limited != nullptr && limited->_behavior == sound_group_behavior::fail && limited->_max_audible >= 0 &&
            count_playing_in_group(*limited) >= limited->_max_audible)
        {
            return result::err_maxaudible;
        }

        channel::state* slot = nullptr;
        for (const std::unique_ptr<channel::state>& state : _channel_states)
        {
            if (state->handle == nullptr)
            {
                slot = state.get();
                break;
            }
            // The least important: the largest priority value, then the oldest.
            if (slot == nullptr || state->priority > slot->priority ||
                (state->priority == slot->priority && state->play_order < slot->play_order))
            {
                slot = state.get();
            }
        }
        if (slot == nullptr)
        {
            return result::err_uninitialized;
        }
        if (slot->handle != nullptr)
        {
            end_channel(*slot, result::err_channel_stolen);
        }
        *slot = channel::state{};
        slot->handle = make_channel_handle();
        slot->handle->_state = slot;
        slot->played = played;
        slot->group = group != nullptr ? group : &_master_channel_group;
        slot->is_paused = is_paused;
        slot->play_order = _next_play_order++;
        ++played->_play_count;
        *started = slot->handle;
        return result::ok;
    }

    result system::get_num_drivers(int* count) const
    {
        if (count == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        *count = static_cast<int>(_drivers.size());
        return result::ok;
    }

    result system::get_driver_info(int id, char* name, int name_length, void*, int* system_rate, speaker_mode* mode,
                                   int* speaker_mode_channels) const
    {
        std::lock_guard lock(_mutex);
        if (id < 0 || static_cast<std::size_t>(id) >= _drivers.size())
        {
            return result::err_invalid_param;
        }
        const driver_info& driver = _drivers[static_cast<std::size_t>(id)];
        if (name != nullptr && name_length > 0)
        {
            const std::size_t count = std::min(driver.name.size(), static_cast<std::size_t>(name_length - 1));
            std::memcpy(name, driver.name.data(), count);
            name[count] = '\0';
        }
        if (system_rate != nullptr)
        {
            *system_rate = driver.system_rate;
        }
        if (mode != nullptr)
        {
            *mode = driver.mode;
        }
        if (speaker_mode_channels != nullptr)
        {
            *speaker_mode_channels = driver.speaker_mode_channels;
        }
        return result::ok;
    }

    result system::set_driver(int id)
    {
        std::lock_guard lock(_mutex);
        if (id < 0 || static_cast<std::size_t>(id) >= _drivers.size())
        {
            return result::err_invalid_param;
        }
        _driver = id;
        return result::ok;
    }

    result system::get_driver(int* id) const
    {
        if (id == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        *id = _driver;
        return result::ok;
    }

    result system::set_user_data(void* user_data)
    {
        std::lock_guard lock(_mutex);
        _user_data = user_data;
        return result::ok;
    }

    result system::get_user_data(void** user_data) const
    {
        if (user_data == nullptr)
        {
            return result::err_invalid_param;
        }
        std::lock_guard lock(_mutex);
        *user_data = _user_data;
        return result::ok;
    }

    result system::set_callback(system_callback callback, std::uint32_t type_mask)
    {
        std::lock_guard lock(_mutex);
        _callback = callback;
        _callback_mask = type_mask;
        return result::ok;
    }

    bool system::is_initialized() const
    {
        std::lock_guard lock(_mutex);
        return _is_initialized;
    }

    int system::get_max_channels() const
    {
        std::lock_guard lock(_mutex);
        return _max_channels;
    }

    std::uint32_t system::get_init_flags() const
    {
        std::lock_guard lock(_mutex);
        return _init_flags;
    }

    std::vector<sound*> system::get_sounds() const
    {
        std::lock_guard lock(_mutex);
        std::vector<sound*> sounds;
        for (const std::unique_ptr<sound>& live : _sounds)
        {
            sounds.push_back(live.get());
        }
        return sounds;
    }

    int system::get_playing_channel_count() const
    {
        std::lock_guard lock(_mutex);
        return static_cast<int>(
            std::count_if(_channel_states.begin(), _channel_states.end(),
                          [](const std::unique_ptr<channel::state>& state) { return state->handle != nullptr; }));
    }

    void system::set_clock(std::function<std::uint64_t()> clock)
    {
        std::lock_guard lock(_mutex);
        _clock = std::move(clock);
        _last_update_time = _clock();
    }

    void system::set_drivers(std::vector<driver_info> drivers)
    {
        std::lock_guard lock(_mutex);
        _drivers = std::move(drivers);
        if (static_cast<std::size_t>(_driver) >= _drivers.size())
        {
            _driver = 0;
        }
    }

    void system::signal_device_list_changed()
    {
        std::lock_guard lock(_mutex);
        _is_device_list_changed = true;
    }

    void system::end_channel(channel::state& state, result ended_result)
    {
        state.handle->_state = nullptr;
        state.handle->_ended_result = ended_result;
        _ended_channel_handles.push_back(state.handle);
        state.handle = nullptr;
        state.played = nullptr;
    }

    channel* system::make_channel_handle()
    {
        if (_ended_channel_handles.size() > fmod_system_detail::ended_handles_kept)
        {
            channel* reused = _ended_channel_handles.front();
            _ended_channel_handles.pop_front();
            reused->_ended_result = result::err_invalid_handle;
            return reused;
        }
        return &_channel_handles.emplace_back(channel(*this));
    }

    int system::count_playing_in_group(const sound_group& group) const
    {
        int count = 0;
        for (const std::unique_ptr<channel::state>& state : _channel_states)
        {
            if (state->handle != nullptr && state->played->_group == &group)
            {
                ++count;
            }
        }
        return count;
    }
} // namespace velk::sdk::fmod
