#include "engine/sounds/fmod_sound_system.h"

#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"
#include "engine/sounds/sound_settings.h"
#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

#include <string>

namespace velk
{
    namespace
    {
        // The oldest library this system works with: 2.00.01.
        constexpr u32 required_fmod_version = 0x00020001;
        constexpr int max_virtual_channels = 32;

        // Reports a failed FMOD call; true when it succeeded.
        bool check_fmod(sdk::fmod::result result, const char* call_text)
        {
            if (result == sdk::fmod::result::ok)
            {
                return true;
            }
            VELK_ALERT("FAILED({}). FMOD error {} - {}", call_text, static_cast<i32>(result),
                       sdk::fmod::get_error_string(result));
            return false;
        }
    } // namespace

    fmod_sound_system::fmod_sound_system(sound_settings& settings) : _sound_settings(settings) {}

    fmod_sound_system::~fmod_sound_system()
    {
        VELK_ASSERT(_system == nullptr);
        VELK_ASSERT(!_added_setting_changed_callbacks);
    }

    bool fmod_sound_system::initialize()
    {
        VELK_ASSERT(_system == nullptr);
        check_fmod(sdk::fmod::system::create(&_system), "FMOD::System_Create(&_system)");

        u32 version = 0;
        if (_system == nullptr)
        {
            check_fmod(sdk::fmod::result::err_uninitialized, "_system->getVersion(&version)");
        }
        else
        {
            check_fmod(_system->get_version(&version), "_system->getVersion(&version)");
        }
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

        for (u64 i = 0; i < _channel_groups.size(); ++i)
        {
            VELK_ASSERT(_channel_groups.at(i) == nullptr);
            const std::string name(to_string(static_cast<sound_channel_group>(i)));
            check_fmod(_system->create_channel_group(name.c_str(), &_channel_groups[i]),
                       "_system->createChannelGroup(name, &channel_group)");
        }
        for (u64 i = 0; i < _sound_groups.size(); ++i)
        {
            VELK_ASSERT(_sound_groups.at(i) == nullptr);
            const std::string name(to_string(static_cast<sound_group>(i)));
            check_fmod(_system->create_sound_group(name.c_str(), &_sound_groups[i]),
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
        return true;
    }

    void fmod_sound_system::shutdown()
    {
        _channel_groups.fill(nullptr);
        _sound_groups.fill(nullptr);
        if (_added_setting_changed_callbacks)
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
            _added_setting_changed_callbacks = false;
        }
        if (_system != nullptr)
        {
            check_fmod(_system->close(), "_system->close()");
            check_fmod(_system->release(), "_system->release()");
            _system = nullptr;
        }
    }

    void fmod_sound_system::apply_volumes()
    {
        sdk::fmod::channel_group* master = nullptr;
        if (_system != nullptr &&
            check_fmod(_system->get_master_channel_group(&master), "_system->getMasterChannelGroup(&master)"))
        {
            check_fmod(master->set_volume(_sound_settings.master_volume->current_value),
                       "master->setVolume(master_volume)");
        }
        for (u64 i = 0; i < _channel_groups.size(); ++i)
        {
            if (_channel_groups[i] != nullptr)
            {
                check_fmod(_channel_groups[i]->set_volume(_sound_settings.channel_group_volumes[i]->current_value),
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
            check_fmod(_sound_groups[i]->set_max_audible_behavior(sdk::fmod::sound_group_behavior::fail),
                       "sound_group->setMaxAudibleBehavior(FMOD_SOUNDGROUP_BEHAVIOR_FAIL)");
            check_fmod(_sound_groups[i]->set_max_audible(_sound_settings.sound_group_max_counts[i]->current_value),
                       "sound_group->setMaxAudible(max_count)");
        }
    }
} // namespace velk
