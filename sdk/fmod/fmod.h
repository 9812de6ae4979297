#pragma once

// Stand-in for FMOD Core: objects that keep what is set on them and play
// nothing. See README.md.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velk::sdk::fmod
{
    enum class result : std::int32_t
    {
        ok = 0,
        err_channel_stolen = 3,
        err_file_bad = 13,
        err_file_notfound = 18,
        err_format = 19,
        err_initialized = 27,
        err_invalid_float = 29,
        err_invalid_handle = 30,
        err_invalid_param = 31,
        err_invalid_position = 32,
        err_maxaudible = 37,
        err_memory = 38,
        err_notready = 46,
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

    enum class open_state : std::uint32_t
    {
        ready = 0,
        loading = 1,
        error = 2,
        connecting = 3,
        buffering = 4,
    };

    enum class sound_type : std::int32_t
    {
        unknown = 0,
        ogg_vorbis = 10,
    };

    enum class time_unit : std::uint32_t
    {
        ms = 0x1,
        pcm = 0x2,
        pcm_bytes = 0x4,
    };

    enum class speaker_mode : std::int32_t
    {
        default_mode = 0,
        raw = 1,
        mono = 2,
        stereo = 3,
        quad = 4,
        surround = 5,
        mode_5point1 = 6,
        mode_7point1 = 7,
        mode_7point1point4 = 8,
    };

    // Initialisation flag: channels at volume 0 become virtual.
    inline constexpr std::uint32_t init_vol0_becomes_virtual = 0x00020000;

    // Mode bits of create_sound.
    inline constexpr std::uint32_t mode_loop_off = 0x00000001;
    inline constexpr std::uint32_t mode_loop_normal = 0x00000002;
    inline constexpr std::uint32_t mode_2d = 0x00000008;
    inline constexpr std::uint32_t mode_3d = 0x00000010;
    inline constexpr std::uint32_t mode_create_stream = 0x00000080;
    inline constexpr std::uint32_t mode_create_sample = 0x00000100;
    inline constexpr std::uint32_t mode_open_memory = 0x00000800;
    inline constexpr std::uint32_t mode_nonblocking = 0x00010000;

    // System callback types (bits of the mask given to set_callback).
    inline constexpr std::uint32_t system_callback_device_list_changed = 0x00000001;

    struct vector3
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    class channel;
    class channel_group;
    class sound;
    class sound_group;
    class system;

    // File callbacks: FMOD reads a sound's file through them when they are
    // given in the extended info. name is the name passed to create_sound.
    using file_open_callback = result (*)(const char* name, std::uint32_t* file_size, void** handle, void* user_data);
    using file_close_callback = result (*)(void* handle, void* user_data);
    using file_read_callback = result (*)(void* handle, void* buffer, std::uint32_t size, std::uint32_t* bytes_read,
                                          void* user_data);
    using file_seek_callback = result (*)(void* handle, std::uint32_t position, void* user_data);

    using system_callback = result (*)(system* system, std::uint32_t type, void* data1, void* data2, void* user_data);

    // The size FMOD's extended-info structure declares in cbsize.
    inline constexpr int create_sound_ex_info_size = 224;

    // The extended information of create_sound; members left zero are unused.
    struct create_sound_ex_info
    {
        int cbsize = 0;
        // Bytes of the data block with mode_open_memory.
        std::uint32_t length = 0;
        sound_type suggested_sound_type = sound_type::unknown;
        file_open_callback file_user_open = nullptr;
        file_close_callback file_user_close = nullptr;
        file_read_callback file_user_read = nullptr;
        file_seek_callback file_user_seek = nullptr;
        void* file_user_data = nullptr;
    };

    // One output driver as get_driver_info describes it.
    struct driver_info
    {
        std::string name;
        int system_rate = 48000;
        speaker_mode mode = speaker_mode::stereo;
        int speaker_mode_channels = 2;
    };

    // What a test makes get_open_state report in place of the real state.
    struct scripted_open_state
    {
        open_state state = open_state::ready;
        std::uint32_t percent_buffered = 100;
        bool is_starving = false;
        bool is_disk_busy = false;
    };

    // The version the stand-in reports from now on (for tests of the version check).
    void set_library_version(std::uint32_t version);
    // The result system::create answers from now on; a failure creates nothing.
    void set_system_create_result(result value);

    // The length of Ogg Vorbis data, read from its headers: the sample rate of
    // the identification header and the granule position of the last page.
    // Nothing is decoded. read_at reads up to size bytes at an offset and
    // answers the count read.
    struct ogg_length
    {
        std::uint32_t sample_rate = 0;
        std::uint32_t channels = 0;
        std::uint64_t samples = 0;
    };
    std::optional<ogg_length> read_ogg_length(
        std::uint64_t file_size, const std::function<std::uint32_t(std::uint64_t, void*, std::uint32_t)>& read_at);

    class channel_group
    {
      public:
        channel_group(system& owner, std::string name) : _system(owner), _name(std::move(name)) {}

        result set_volume(float volume);
        result get_volume(float* volume) const;

        const std::string& get_name() const { return _name; }
        // How often set_volume was called.
        std::uint32_t get_volume_set_count() const;

      private:
        system& _system;
        std::string _name;
        float _volume = 1.0f;
        std::uint32_t _volume_set_count = 0;
    };

    class sound_group
    {
      public:
        sound_group(system& owner, std::string name) : _system(owner), _name(std::move(name)) {}

        result set_max_audible(int max_audible);
        result get_max_audible(int* max_audible) const;
        result set_max_audible_behavior(sound_group_behavior behavior);
        result get_max_audible_behavior(sound_group_behavior* behavior) const;
        // The channels playing sounds of the group.
        result get_num_playing(int* count) const;

        const std::string& get_name() const { return _name; }
        // How often set_max_audible was called.
        std::uint32_t get_max_audible_set_count() const;

      private:
        friend class system;

        system& _system;
        std::string _name;
        int _max_audible = -1;
        sound_group_behavior _behavior = sound_group_behavior::steal_lowest;
        std::uint32_t _max_audible_set_count = 0;
    };

    class sound
    {
      public:
        // Stops the channels playing the sound. A stream whose file is open is
        // closed on the file thread afterwards.
        result release();
        result set_sound_group(sound_group* group);
        result get_sound_group(sound_group** group) const;
        // A failed open answers its error with the state error.
        result get_open_state(open_state* state, std::uint32_t* percent_buffered, bool* is_starving,
                              bool* is_disk_busy) const;
        result get_length(std::uint32_t* length, time_unit unit) const;
        result get_mode(std::uint32_t* mode) const;

        // For tests.
        void script_open_state(std::optional<scripted_open_state> scripted);
        // How many channels were started with the sound.
        std::uint32_t get_play_count() const;
        bool is_file_open() const;
        const create_sound_ex_info& get_ex_info() const { return _ex_info; }

      private:
        friend class channel;
        friend class system;

        sound(system& owner, std::uint32_t mode, const create_sound_ex_info& ex_info, std::string name);
        // Under the system's lock.
        double get_length_ms() const;
        bool is_stream() const { return (_mode & mode_create_stream) != 0; }

        system& _system;
        std::uint32_t _mode = 0;
        create_sound_ex_info _ex_info;
        std::string _name;
        sound_group* _group = nullptr;
        open_state _open_state = open_state::loading;
        result _open_result = result::ok;
        std::optional<scripted_open_state> _scripted;
        ogg_length _length;
        void* _file_handle = nullptr;
        bool _is_file_open = false;
        std::uint32_t _play_count = 0;
    };

    class channel
    {
      public:
        // Channel calls answer err_invalid_handle once the channel has ended
        // or was stopped, err_channel_stolen once another playback took it.
        result set_volume(float volume);
        result get_volume(float* volume) const;
        result is_playing(bool* is_playing) const;
        result stop();
        result set_paused(bool is_paused);
        result get_paused(bool* is_paused) const;
        result set_mute(bool is_muted);
        result get_mute(bool* is_muted) const;
        // 0 (most important) to 256.
        result set_priority(int priority);
        result get_priority(int* priority) const;
        result set_position(std::uint32_t position, time_unit unit);
        result get_position(std::uint32_t* position, time_unit unit) const;
        result set_3d_attributes(const vector3* position, const vector3* velocity);
        result get_3d_attributes(vector3* position, vector3* velocity) const;
        result set_3d_min_max_distance(float min_distance, float max_distance);
        result get_3d_min_max_distance(float* min_distance, float* max_distance) const;
        result get_current_sound(sound** current) const;
        result get_channel_group(channel_group** group) const;

      private:
        friend class system;
        struct state;

        explicit channel(system& owner) : _system(owner) {}
        // The playback's state under the system's lock; null once it ended,
        // with the result that then answers.
        state* find_state(result& failure) const;
        // Runs the action on the playback's state under the system's lock;
        // answers ok, or the result of a handle whose playback ended.
        template <typename Action> result with_state(Action&& action) const;

        system& _system;
        state* _state = nullptr;
        result _ended_result = result::err_invalid_handle;
    };

    class system
    {
      public:
        static result create(system** created);

        result get_version(std::uint32_t* version) const;
        result init(int max_channels, std::uint32_t flags, void* extra_driver_data);
        result close();
        // Closes the system and destroys it with every object it made.
        result release();
        // Advances every playing channel by the time passed since the last
        // update and ends those that reached their sound's end; calls the
        // system callback for a device list change signalled meanwhile.
        result update();

        result set_3d_settings(float doppler_scale, float distance_factor, float rolloff_scale);
        result get_3d_settings(float* doppler_scale, float* distance_factor, float* rolloff_scale) const;
        result get_master_channel_group(channel_group** group);
        result create_channel_group(const char* name, channel_group** group);
        result create_sound_group(const char* name, sound_group** group);
        // From a file name, or from memory (mode_open_memory, the length in the
        // extended info), or through the extended info's file callbacks. A
        // nonblocking stream answers at once and opens on the file thread.
        result create_sound(const char* name_or_data, std::uint32_t mode, create_sound_ex_info* ex_info,
                            sound** created);
        // Without a group the master group plays it. With a full channel pool
        // the least important playing channel (largest priority, then oldest)
        // is stolen.
        result play_sound(sound* played, channel_group* group, bool is_paused, channel** started);

        result get_num_drivers(int* count) const;
        result get_driver_info(int id, char* name, int name_length, void* guid, int* system_rate, speaker_mode* mode,
                               int* speaker_mode_channels) const;
        result set_driver(int id);
        result get_driver(int* id) const;
        result set_user_data(void* user_data);
        result get_user_data(void** user_data) const;
        result set_callback(system_callback callback, std::uint32_t type_mask);

        // For tests.
        bool is_initialized() const;
        int get_max_channels() const;
        std::uint32_t get_init_flags() const;
        const std::vector<std::unique_ptr<channel_group>>& get_channel_groups() const { return _channel_groups; }
        const std::vector<std::unique_ptr<sound_group>>& get_sound_groups() const { return _sound_groups; }
        // The live sounds in creation order.
        std::vector<sound*> get_sounds() const;
        // The channels playing now.
        int get_playing_channel_count() const;
        // The time source of update, in nanoseconds; the steady clock by default.
        void set_clock(std::function<std::uint64_t()> clock);
        // Replaces the drivers (one "Silent output" driver by default).
        void set_drivers(std::vector<driver_info> drivers);
        // The next update calls the system callback for a device list change.
        void signal_device_list_changed();
        // While held, the file thread takes no job.
        void set_file_thread_held(bool is_held);
        // Waits until the file thread has run every job; false while it is held
        // with jobs waiting.
        bool wait_for_file_thread_idle();

      private:
        friend class channel;
        friend class channel_group;
        friend class sound;
        friend class sound_group;

        struct file_job
        {
            sound* target = nullptr;
            // Set for a close: the released sound, destroyed after the close.
            std::unique_ptr<sound> released;
        };

        system();
        ~system();

        void start_file_thread();
        void stop_file_thread();
        void run_file_thread();
        // Opens the sound's file, reads its length and keeps it open for a
        // stream; returns the open result. Called without the lock.
        result open_sound_file(sound& opened, ogg_length& length, void*& handle, bool& keeps_file_open);
        result release_sound(sound& released);
        void end_channel(channel::state& state, result ended_result);
        channel* make_channel_handle();
        int count_playing_in_group(const sound_group& group) const;

        mutable std::mutex _mutex;
        bool _is_initialized = false;
        int _max_channels = 0;
        std::uint32_t _init_flags = 0;
        float _3d_settings[3] = {1.0f, 1.0f, 1.0f};
        channel_group _master_channel_group;
        std::vector<std::unique_ptr<channel_group>> _channel_groups;
        std::vector<std::unique_ptr<sound_group>> _sound_groups;
        std::vector<std::unique_ptr<sound>> _sounds;
        std::vector<std::unique_ptr<channel::state>> _channel_states;
        std::deque<channel> _channel_handles;
        std::deque<channel*> _ended_channel_handles;
        std::uint64_t _next_play_order = 0;
        std::function<std::uint64_t()> _clock;
        std::uint64_t _last_update_time = 0;
        std::vector<driver_info> _drivers;
        int _driver = 0;
        void* _user_data = nullptr;
        system_callback _callback = nullptr;
        std::uint32_t _callback_mask = 0;
        bool _is_device_list_changed = false;

        std::thread _file_thread;
        std::condition_variable _file_thread_signal;
        std::deque<file_job> _file_jobs;
        sound* _file_job_in_progress = nullptr;
        bool _is_file_thread_held = false;
        bool _is_file_thread_stopping = false;
    };
} // namespace velk::sdk::fmod
