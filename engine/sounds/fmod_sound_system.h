#pragma once

#include "engine/sounds/sound_channel_group.h"
#include "engine/sounds/sound_group.h"

#include <array>

namespace velk
{
    namespace sdk::fmod
    {
        class channel_group;
        class sound_group;
        class system;
    } // namespace sdk::fmod

    struct sound_settings;

    // The engine's gateway to FMOD: owns the FMOD system, its channel groups
    // and sound groups, and keeps FMOD's volumes and audible limits equal to
    // the sound settings while it runs.
    class fmod_sound_system
    {
      public:
        explicit fmod_sound_system(sound_settings& settings);
        // Shut down before.
        ~fmod_sound_system();

        fmod_sound_system(const fmod_sound_system&) = delete;
        fmod_sound_system& operator=(const fmod_sound_system&) = delete;

        // Creates FMOD and the groups, then follows the settings. False when
        // FMOD is too old or cannot start; only shutdown may follow then.
        bool initialize();
        void shutdown();

        // Push the current settings into FMOD, each family whole.
        void apply_volumes();
        void apply_max_audible();

        sdk::fmod::system* get_system() const { return _system; }

      private:
        sound_settings& _sound_settings;
        sdk::fmod::system* _system = nullptr;
        std::array<sdk::fmod::channel_group*, static_cast<u64>(sound_channel_group::count)> _channel_groups{};
        std::array<sdk::fmod::sound_group*, static_cast<u64>(sound_group::count)> _sound_groups{};
        bool _added_setting_changed_callbacks = false;
    };
} // namespace velk
