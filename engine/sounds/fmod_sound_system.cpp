#include "engine/sounds/fmod_sound_system.h"

#include "engine/resources/resource_ptr.h"
#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/sounds/fmod_result_check.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_data.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "engine/sounds/fmod_streaming_sound.h"
#include "engine/sounds/sound_settings.h"
#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "sdk/fmod/fmod.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

namespace velk
{
    namespace fmod_sound_system_detail
    {
        // The oldest library this system works with: 2.00.01.
        constexpr u32 required_fmod_version = 0x00020001;
        constexpr int max_virtual_channels = 32;
        // Far enough that positionable sounds are never cut off.
        constexpr f32 max_attenuation_distance = 1'000'000'000.0f;
        constexpr u32 driver_name_length = 256;

        std::string_view get_speaker_mode_name(sdk::fmod::speaker_mode mode)
        {
            switch (mode)
            {
            case sdk::fmod::speaker_mode::default_mode:
                return "default";
            case sdk::fmod::speaker_mode::raw:
                return "raw";
            case sdk::fmod::speaker_mode::mono:
                return "mono";
            case sdk::fmod::speaker_mode::stereo:
                return "stereo";
            case sdk::fmod::speaker_mode::quad:
                return "quad";
            case sdk::fmod::speaker_mode::surround:
                return "surround";
            case sdk::fmod::speaker_mode::mode_5point1:
                return "5.1";
            case sdk::fmod::speaker_mode::mode_7point1:
                return "7.1";
            case sdk::fmod::speaker_mode::mode_7point1point4:
                return "7.1.4";
            }
            VELK_ASSERT(false);
            return "";
        }

        sdk::fmod::vector3 to_fmod_vector(const float3& value)
        {
            return sdk::fmod::vector3{value.x, value.y, value.z};
        }
    } // namespace fmod_sound_system_detail

    fmod_sound_system::fmod_sound_system(sound_settings& settings, fmod_sound_data_factory& sound_data_factory,
                                         resource_system& resources)
        : _sound_settings(settings), _sound_data_factory(sound_data_factory), _resource_system(resources),
          _last_streaming_cleanup_time(get_monotonic_nanoseconds())
    {
    }

    fmod_sound_system::~fmod_sound_system()
    {
        VELK_ASSERT(_system == nullptr);
        VELK_ASSERT(_streaming_sounds.empty());
        VELK_ASSERT(!_added_setting_changed_callbacks);
    }

    bool fmod_sound_system::initialize()
    {
        using namespace fmod_sound_system_detail;

        VELK_ASSERT(_system == nullptr);
        check_fmod_result(sdk::fmod::system::create(&_system), "FMOD::System_Create(&_system)");

        u32 version = 0;
        // A system that could not be created answers like an invalid handle.
        check_fmod_result(_system != nullptr ? _system->get_version(&version) : sdk::fmod::result::err_invalid_handle,
                          "_system->getVersion(&version)");
        if (version < required_fmod_version)
        {
            VELK_ALERT("FMOD lib version {} doesn't match header version {}", version, required_fmod_version);
            return false;
        }

        const sdk::fmod::result init_result =
            _system->init(max_virtual_channels, sdk::fmod::init_vol0_becomes_virtual, nullptr);
        if (init_result != sdk::fmod::result::ok)
        {
            VELK_ALERT("Failed to Initialize FMOD sound system. Error Code = {} ({})", static_cast<i32>(init_result),
                       sdk::fmod::get_error_string(init_result));
            return false;
        }
        VELK_LOG("FMOD Initialized. Version={} Driver={}", version, get_driver_description());
        check_fmod_result(_system->set_3d_settings(1.0f, 1.0f, 1.0f), "_system->set3DSettings(1.0f, 1.0f, 1.0f)");

        for (u64 i = 0; i < _channel_groups.size(); ++i)
        {
            VELK_ASSERT(_channel_groups.at(i) == nullptr);
            const std::string name(to_string(static_cast<sound_channel_group>(i)));
            check_fmod_result(_system->create_channel_group(name.c_str(), &_channel_groups[i]),
                              "_system->createChannelGroup(name, &channel_group)");
        }
        for (u64 i = 0; i < _sound_groups.size(); ++i)
        {
            VELK_ASSERT(_sound_groups.at(i) == nullptr);
            const std::string name(to_string(static_cast<sound_group>(i)));
            check_fmod_result(_system->create_sound_group(name.c_str(), &_sound_groups[i]),
                              "_system->createSoundGroup(name, &sound_group)");
        }

        // Each callback applies its whole family again, whichever setting changed.
        VELK_ASSERT(!_added_setting_changed_callbacks);
        const u64 key = reinterpret_cast<u64>(this);
        _sound_settings.master_volume->add_current_value_changed_callback(key, [this](setting*) { apply_volumes(); });
        for (const std::shared_ptr<float_setting>& volume : _sound_settings.channel_group_volumes)
        {
            volume->add_current_value_changed_callback(key, [this](setting*) { apply_volumes(); });
        }
        for (const std::shared_ptr<int_setting>& max_count : _sound_settings.sound_group_max_counts)
        {
            max_count->add_current_value_changed_callback(key, [this](setting*) { apply_max_audible(); });
        }
        _added_setting_changed_callbacks = true;

        apply_volumes();
        apply_max_audible();

        check_fmod_result(_system->set_user_data(this), "_system->setUserData(this)");
        check_fmod_result(_system->set_callback(&fmod_sound_system_details::fmod_system_callback,
                                                sdk::fmod::system_callback_device_list_changed),
                          "_system->setCallback(fmod_system_callback, FMOD_SYSTEM_CALLBACK_DEVICELISTCHANGED)");
        return true;
    }

    void fmod_sound_system::shutdown()
    {
        const u64 streaming_sound_count = get_streaming_sound_count();
        if (streaming_sound_count != 0)
        {
            VELK_LOG("Cleaning up {} streaming sound(s)...", streaming_sound_count);
            // Records stay until FMOD has closed their files.
            while (true)
            {
                release_finished_streaming_sounds(true);
                if (get_streaming_sound_count() == 0)
                {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(0));
            }
        }
        _channel_groups.fill(nullptr);
        _sound_groups.fill(nullptr);
        if (_added_setting_changed_callbacks)
        {
            remove_setting_changed_callbacks();
            _added_setting_changed_callbacks = false;
        }
        if (_system != nullptr)
        {
            check_fmod_result(_system->close(), "_system->close()");
            check_fmod_result(_system->release(), "_system->release()");
            _system = nullptr;
        }
    }

    void fmod_sound_system::remove_setting_changed_callbacks()
    {
        const u64 key = reinterpret_cast<u64>(this);
        _sound_settings.master_volume->remove_current_value_changed_callback(key);
        for (const std::shared_ptr<float_setting>& volume : _sound_settings.channel_group_volumes)
        {
            volume->remove_current_value_changed_callback(key);
        }
        for (const std::shared_ptr<int_setting>& max_count : _sound_settings.sound_group_max_counts)
        {
            max_count->remove_current_value_changed_callback(key);
        }
    }

    void fmod_sound_system::update()
    {
        if (_system == nullptr)
        {
            return;
        }
        check_fmod_result(_system->update(), "_system->update()");
        update_streaming_sounds();
        const i64 now = get_monotonic_nanoseconds();
        const f64 elapsed_seconds = static_cast<f64>((now - _last_streaming_cleanup_time) / 1'000'000) * 0.001;
        if (elapsed_seconds > 1.0)
        {
            _last_streaming_cleanup_time = now;
            release_finished_streaming_sounds(false);
        }
    }

    void fmod_sound_system::apply_volumes()
    {
        sdk::fmod::channel_group* master = nullptr;
        if (_system != nullptr &&
            check_fmod_result(_system->get_master_channel_group(&master), "_system->getMasterChannelGroup(&master)"))
        {
            check_fmod_result(master->set_volume(_sound_settings.master_volume->current_value),
                              "master->setVolume(master_volume)");
        }
        for (u64 i = 0; i < _channel_groups.size(); ++i)
        {
            if (_channel_groups[i] != nullptr)
            {
                check_fmod_result(
                    _channel_groups[i]->set_volume(_sound_settings.channel_group_volumes[i]->current_value),
                    "channel_group->setVolume(volume)");
            }
        }
    }

    void fmod_sound_system::apply_max_audible()
    {
        for (u64 i = 0; i < _sound_groups.size(); ++i)
        {
            if (_sound_groups[i] == nullptr)
            {
                continue;
            }
            check_fmod_result(_sound_groups[i]->set_max_audible_behavior(sdk::fmod::sound_group_behavior::fail),
                              "sound_group->setMaxAudibleBehavior(FMOD_SOUNDGROUP_BEHAVIOR_FAIL)");
            check_fmod_result(
                _sound_groups[i]->set_max_audible(_sound_settings.sound_group_max_counts[i]->current_value),
                "sound_group->setMaxAudible(max_count)");
        }
    }

    std::string fmod_sound_system::get_driver_description()
    {
        char name[fmod_sound_system_detail::driver_name_length] = {};
        int system_rate = 0;
        auto mode = sdk::fmod::speaker_mode::default_mode;
        int speaker_mode_channels = 0;
        if (_system != nullptr)
        {
            check_fmod_result(
                _system->get_driver_info(0, name, sizeof name, nullptr, &system_rate, &mode, &speaker_mode_channels),
                "_system->getDriverInfo(0, name, 256, nullptr, &system_rate, &speaker_mode, "
                "&speaker_mode_channels)");
        }
        return fmt::format("{} : systemrate={} , speakermode={} ({})", name, system_rate,
                           fmod_sound_system_detail::get_speaker_mode_name(mode), speaker_mode_channels);
    }

    sdk::fmod::channel_group* fmod_sound_system::get_channel_group(sound_channel_group group) const
    {
        return _channel_groups.at(static_cast<u64>(group));
    }

    sdk::fmod::sound_group* fmod_sound_system::get_sound_group(sound_group group) const
    {
        return _sound_groups.at(static_cast<u64>(group));
    }

    void fmod_sound_system::play_sound(sound_channel_group group, fmod_sound& sound, f32 volume, fmod_sound_hook* hook)
    {
        VELK_ASSERT(!sound.is_positionable());
        if (sound.get_address().empty())
        {
            return;
        }
        play(group, sound, sound_play_params{volume, std::nullopt}, hook);
    }

    void fmod_sound_system::play_positionable_sound(fmod_sound& sound, const float3& position, const float3& velocity,
                                                    fmod_sound_hook* hook)
    {
        VELK_ASSERT(sound.is_positionable());
        if (sound.get_address().empty())
        {
            return;
        }
        const sound_3d_attributes attributes{position, velocity, sound.get_min_attenuation_distance(),
                                             fmod_sound_system_detail::max_attenuation_distance};
        play(sound_channel_group::effects, sound, sound_play_params{1.0f, attributes}, hook);
    }

    void fmod_sound_system::play(sound_channel_group group, fmod_sound& sound, const sound_play_params& params,
                                 fmod_sound_hook* hook)
    {
        if (sound.is_looping() && hook == nullptr)
        {
            VELK_ALERT("All looping sounds must have a hook to stop playback : {}", sound.get_address().to_string());
        }
        // Each channel group has its own band of ten priorities.
        const u64 wide_priority =
            static_cast<u64>(sound.get_priority()) + fmod_sound::priority_count * static_cast<u64>(group);
        const auto priority = static_cast<u32>(std::min<u64>(wide_priority, std::numeric_limits<u32>::max()));

        if (sound.is_streaming())
        {
            std::unique_ptr<fmod_streaming_sound> streaming_sound =
                create_streaming_sound(sound, group, priority, params);
            if (streaming_sound == nullptr)
            {
                return;
            }
            if (hook != nullptr)
            {
                hook->link_streaming_sound(*streaming_sound);
            }
            streaming_sound->is_waiting_to_start = true;
            std::lock_guard lock(_streaming_sounds_mutex);
            _streaming_sounds.push_back(std::move(streaming_sound));
            return;
        }

        if (sound.get_data_id().empty())
        {
            resource_ptr_base::report_empty_get(sound.get_data_id());
            return;
        }
        const fmod_sound_data* data = sound.get_resolved_data();
        if (data == nullptr)
        {
            return;
        }
        sdk::fmod::channel* const channel = play_fmod_sound(data->get_fmod_sound(), group, priority, params);
        if (hook != nullptr && channel != nullptr)
        {
            hook->set_channel(channel, sound.is_looping());
        }
    }

    sdk::fmod::channel* fmod_sound_system::play_fmod_sound(sdk::fmod::sound* sound, sound_channel_group group,
                                                           u32 priority, const sound_play_params& params)
    {
        if (_system == nullptr)
        {
            return nullptr;
        }
        sdk::fmod::channel* channel = nullptr;
        const sdk::fmod::result play_result =
            _system->play_sound(sound, _channel_groups.at(static_cast<u64>(group)), true, &channel);
        // A sound group at its audible limit refuses silently.
        if (play_result != sdk::fmod::result::err_maxaudible)
        {
            check_fmod_result(play_result, "play_result");
        }
        if (channel == nullptr)
        {
            return nullptr;
        }
        if (params.attributes_3d.has_value())
        {
            const sdk::fmod::vector3 position =
                fmod_sound_system_detail::to_fmod_vector(params.attributes_3d->position);
            const sdk::fmod::vector3 velocity =
                fmod_sound_system_detail::to_fmod_vector(params.attributes_3d->velocity);
            check_fmod_channel_result(channel->set_3d_attributes(&position, &velocity),
                                      "_channel->set3DAttributes(&position, &velocity)");
            check_fmod_channel_result(
                channel->set_3d_min_max_distance(params.attributes_3d->min_attenuation_distance,
                                                 params.attributes_3d->max_attenuation_distance),
                "_channel->set3DMinMaxDistance(min_attenuation_distance, max_attenuation_distance)");
        }
        check_fmod_channel_result(
            channel->set_priority(static_cast<int>(std::min<u32>(priority, std::numeric_limits<int>::max()))),
            "_channel->setPriority(priority)");
        check_fmod_channel_result(channel->set_volume(params.volume), "_channel->setVolume(volume)");
        check_fmod_channel_result(channel->set_paused(false), "_channel->setPaused(false)");
        return channel;
    }

    sdk::fmod::sound* fmod_sound_system::create_fmod_sound(const sound_create_params& params, std::uint32_t extra_mode,
                                                           sdk::fmod::create_sound_ex_info* ex_info,
                                                           const char* name_or_data)
    {
        if (_system == nullptr)
        {
            return nullptr;
        }
        std::uint32_t mode = params.is_positionable ? sdk::fmod::mode_3d : sdk::fmod::mode_2d;
        mode |= params.is_looping ? sdk::fmod::mode_loop_normal : sdk::fmod::mode_loop_off;
        mode |= extra_mode;
        sdk::fmod::sound* sound = nullptr;
        if (!check_fmod_result(_system->create_sound(name_or_data, mode, ex_info, &sound),
                               "_system->createSound(name_or_data, mode, exinfo, &sound)"))
        {
            return nullptr;
        }
        if (sound != nullptr && params.group.has_value())
        {
            check_fmod_result(sound->set_sound_group(_sound_groups.at(static_cast<u64>(*params.group))),
                              "sound->setSoundGroup(sound_group)");
        }
        return sound;
    }

    u64 fmod_sound_system::get_streaming_sound_count() const
    {
        std::lock_guard lock(_streaming_sounds_mutex);
        return _streaming_sounds.size();
    }

    namespace fmod_sound_system_details
    {
        sdk::fmod::result fmod_system_callback(sdk::fmod::system*, std::uint32_t type, void*, void*, void* user_data)
        {
            if (type != sdk::fmod::system_callback_device_list_changed)
            {
                return sdk::fmod::result::ok;
            }
            VELK_LOG("Handling Device Changed");
            auto* const sounds = static_cast<fmod_sound_system*>(user_data);
            sdk::fmod::system* const system = sounds != nullptr ? sounds->get_system() : nullptr;
            if (system == nullptr)
            {
                return sdk::fmod::result::ok;
            }
            int driver_count = 0;
            check_fmod_result(system->get_num_drivers(&driver_count), "_system->getNumDrivers(&num_drivers)");
            if (driver_count >= 1)
            {
                check_fmod_result(system->set_driver(0), "_system->setDriver(0)");
                VELK_LOG("Driver Changed : {}", sounds->get_driver_description());
            }
            return sdk::fmod::result::ok;
        }
    } // namespace fmod_sound_system_details
} // namespace velk
