#pragma once

#include "engine/math/float3.h"
#include "engine/sounds/sound_channel_group.h"
#include "engine/sounds/sound_group.h"
#include "engine/sounds/sound_play_params.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velk
{
    namespace sdk::fmod
    {
        class channel;
        class channel_group;
        class sound;
        class sound_group;
        class system;
        struct create_sound_ex_info;
        enum class result : std::int32_t;
    } // namespace sdk::fmod

    class fmod_sound;
    class fmod_sound_data_factory;
    class fmod_sound_hook;
    class resource_system;
    struct fmod_streaming_sound;
    struct sound_settings;

    // The engine's only gateway to FMOD: owns the FMOD system, its five
    // channel groups and ten sound groups, keeps FMOD's volumes and audible
    // limits equal to the sound settings, plays sample and streaming sounds,
    // keeps streaming sounds alive until FMOD is done with them, follows
    // changes of the audio devices, and reports every failed FMOD call.
    //
    // Playback may come from the main thread and the render thread; the list
    // of streaming sounds is guarded so that a pass over it never overlaps a
    // new playback's append.
    class fmod_sound_system
    {
      public:
        // The data factory may be constructed after the sound system; nothing
        // is used before initialize.
        fmod_sound_system(sound_settings& settings, fmod_sound_data_factory& sound_data_factory,
                          resource_system& resources);
        // Shut down before.
        ~fmod_sound_system();

        fmod_sound_system(const fmod_sound_system&) = delete;
        fmod_sound_system& operator=(const fmod_sound_system&) = delete;

        // Creates FMOD and the groups, then follows the settings. False when
        // FMOD cannot be created, is too old or cannot start; only shutdown
        // may follow then.
        bool initialize();
        // Releases the streaming sounds (waiting for FMOD to close their
        // files), the settings callbacks and FMOD.
        void shutdown();
        // Once per frame: FMOD's update, the streaming sounds' starts and
        // mutes, and at most once a second the clean-up of finished streams.
        void update();

        // A non-positionable sound on a channel group. Nothing for a sound
        // without a file. The hook, if any, carries the playback.
        void play_sound(sound_channel_group group, fmod_sound& sound, f32 volume, fmod_sound_hook* hook);
        // A positionable sound on the effects group, relative to the listener.
        void play_positionable_sound(fmod_sound& sound, const float3& position, const float3& velocity,
                                     fmod_sound_hook* hook);

        // The one place FMOD sounds are created: 2D or 3D and looping or not
        // by the parameters, put into the parameters' sound group. Null when
        // FMOD refused (reported).
        sdk::fmod::sound* create_fmod_sound(const sound_create_params& params, std::uint32_t extra_mode,
                                            sdk::fmod::create_sound_ex_info* ex_info, const char* name_or_data);

        // Starts streams that FMOD has opened and mutes starving ones.
        void update_streaming_sounds();
        // Releases the streaming sounds that finished (all when forced) and
        // forgets those whose file FMOD has closed.
        void release_finished_streaming_sounds(bool force);

        // Push the current settings into FMOD, each family whole.
        void apply_volumes();
        void apply_max_audible();

        // Output driver 0 as "name : systemrate=... , speakermode=... (channels)".
        std::string get_driver_description();

        sdk::fmod::system* get_system() const { return _system; }
        resource_system& get_resource_system() const { return _resource_system; }
        sdk::fmod::channel_group* get_channel_group(sound_channel_group group) const;
        sdk::fmod::sound_group* get_sound_group(sound_group group) const;
        u64 get_streaming_sound_count() const;

      private:
        void play(sound_channel_group group, fmod_sound& sound, const sound_play_params& params, fmod_sound_hook* hook);
        sdk::fmod::channel* play_fmod_sound(sdk::fmod::sound* sound, sound_channel_group group, u32 priority,
                                            const sound_play_params& params);
        std::unique_ptr<fmod_streaming_sound> create_streaming_sound(fmod_sound& sound, sound_channel_group group,
                                                                     u32 priority, const sound_play_params& params);
        void remove_setting_changed_callbacks();

        sound_settings& _sound_settings;
        fmod_sound_data_factory& _sound_data_factory;
        resource_system& _resource_system;
        sdk::fmod::system* _system = nullptr;
        std::array<sdk::fmod::channel_group*, static_cast<u64>(sound_channel_group::count)> _channel_groups{};
        std::array<sdk::fmod::sound_group*, static_cast<u64>(sound_group::count)> _sound_groups{};
        std::vector<std::unique_ptr<fmod_streaming_sound>> _streaming_sounds;
        mutable std::mutex _streaming_sounds_mutex;
        i64 _last_streaming_cleanup_time = 0;
        bool _added_setting_changed_callbacks = false;
    };

    namespace fmod_sound_system_details
    {
        // FMOD's system callback for a change of the device list; the user
        // data is the sound system.
        sdk::fmod::result fmod_system_callback(sdk::fmod::system* system, std::uint32_t type, void* data1, void* data2,
                                               void* user_data);
    } // namespace fmod_sound_system_details
} // namespace velk
