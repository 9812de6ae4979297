#pragma once

// Stand-in for FMOD Core: objects that keep what is set on them and play
// nothing. See README.md.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velk::sdk::fmod
{
    enum class result : std::int32_t
    {
        ok = 0,
        err_channel_stolen = 3,
        err_initialized = 27,
        err_invalid_handle = 30,
        err_invalid_param = 31,
        err_maxaudible = 37,
        err_uninitialized = 68,
    };

    // FMOD's English text of a result; results above 81 read "Unknown error.".
    const char* get_error_string(result value);

    enum class sound_group_behavior : std::uint32_t
    {
        fail = 0,
        mute = 1,
        steal_lowest = 2,
    };

    // Initialisation flag: channels at volume 0 become virtual.
    inline constexpr std::uint32_t init_vol0_becomes_virtual = 0x00020000;

    // The version the stand-in reports from now on (for tests of the version check).
    void set_library_version(std::uint32_t version);

    class channel_group
    {
      public:
        explicit channel_group(std::string name) : _name(std::move(name)) {}

        result set_volume(float volume);
        result get_volume(float* volume) const;

        const std::string& get_name() const { return _name; }
        // How often set_volume was called.
        std::uint32_t get_volume_set_count() const { return _volume_set_count; }

      private:
        std::string _name;
        float _volume = 1.0f;
        std::uint32_t _volume_set_count = 0;
    };

    class sound_group
    {
      public:
        explicit sound_group(std::string name) : _name(std::move(name)) {}

        result set_max_audible(int max_audible);
        result get_max_audible(int* max_audible) const;
        result set_max_audible_behavior(sound_group_behavior behavior);
        result get_max_audible_behavior(sound_group_behavior* behavior) const;

        const std::string& get_name() const { return _name; }
        // How often set_max_audible was called.
        std::uint32_t get_max_audible_set_count() const { return _max_audible_set_count; }

      private:
        std::string _name;
        int _max_audible = -1;
        sound_group_behavior _behavior = sound_group_behavior::steal_lowest;
        std::uint32_t _max_audible_set_count = 0;
    };

    // A channel one sound plays on. Nothing plays here, so a channel is
    // never playing.
    class channel
    {
      public:
        result is_playing(bool* playing) const;
        result stop();
    };

    class system
    {
      public:
        static result create(system** created);

        result get_version(std::uint32_t* version) const;
        result init(int max_channels, std::uint32_t flags, void* extra_driver_data);
        result get_master_channel_group(channel_group** group);
        result create_channel_group(const char* name, channel_group** group);
        result create_sound_group(const char* name, sound_group** group);
        result close();
        // Destroys the system and every group it made.
        result release();

        bool is_initialized() const { return _is_initialized; }
        const std::vector<std::unique_ptr<channel_group>>& get_channel_groups() const { return _channel_groups; }
        const std::vector<std::unique_ptr<sound_group>>& get_sound_groups() const { return _sound_groups; }

      private:
        system();

        bool _is_initialized = false;
        channel_group _master_channel_group;
        std::vector<std::unique_ptr<channel_group>> _channel_groups;
        std::vector<std::unique_ptr<sound_group>> _sound_groups;
    };
} // namespace velk::sdk::fmod
