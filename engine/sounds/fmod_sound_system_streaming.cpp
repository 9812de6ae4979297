#include "engine/resources/basic_resource_factory.h"
#include "engine/sounds/fmod_result_check.h"
#include "engine/sounds/fmod_sound.h"
#include "engine/sounds/fmod_sound_data_factory.h"
#include "engine/sounds/fmod_sound_hook.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/sounds/fmod_streaming_sound.h"
#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

namespace velk
{
    std::unique_ptr<fmod_streaming_sound> fmod_sound_system::create_streaming_sound(fmod_sound& sound,
                                                                                    sound_channel_group group,
                                                                                    u32 priority,
                                                                                    const sound_play_params& params)
    {
        VELK_ASSERT(sound.is_streaming());
        if (_system == nullptr)
        {
            return nullptr;
        }
        bool report_missing = true;
        resource_address address =
            _sound_data_factory.get_resource_address(sound.get_data_id(), nullptr, report_missing);
        if (address.empty())
        {
            return nullptr;
        }
        auto streaming_sound = std::make_unique<fmod_streaming_sound>(*this, std::move(address), sound.is_looping(),
                                                                      group, priority, params);

        sdk::fmod::create_sound_ex_info ex_info;
        ex_info.cbsize = sdk::fmod::create_sound_ex_info_size;
        ex_info.suggested_sound_type = sdk::fmod::sound_type::ogg_vorbis;
        ex_info.file_user_open = &fmod_streaming_file_callbacks::open;
        ex_info.file_user_close = &fmod_streaming_file_callbacks::close;
        ex_info.file_user_read = &fmod_streaming_file_callbacks::read;
        ex_info.file_user_seek = &fmod_streaming_file_callbacks::seek;
        ex_info.file_user_data = streaming_sound.get();
        streaming_sound->sound = create_fmod_sound(
            sound.get_create_params(), sdk::fmod::mode_nonblocking | sdk::fmod::mode_create_stream, &ex_info, "");
        return streaming_sound;
    }

    void fmod_sound_system::update_streaming_sounds()
    {
        std::lock_guard lock(_streaming_sounds_mutex);
        for (const std::unique_ptr<fmod_streaming_sound>& owned : _streaming_sounds)
        {
            fmod_streaming_sound* const ss = owned.get();
            if (ss->sound == nullptr)
            {
                continue;
            }
            auto state = sdk::fmod::open_state::loading;
            std::uint32_t percent_buffered = 0;
            bool is_starving = false;
            bool is_disk_busy = false;
            const bool is_state_read =
                check_fmod_result(ss->sound->get_open_state(&state, &percent_buffered, &is_starving, &is_disk_busy),
                                  "ss->sound->getOpenState(&open_state, &percent_buffered, &starving, &disk_busy)");
            // A starving stream stays muted until data arrives again.
            if (ss->channel != nullptr)
            {
                check_fmod_channel_result(ss->channel->set_mute(is_starving), "ss->channel->setMute(starving)");
            }
            if (!ss->is_waiting_to_start)
            {
                continue;
            }
            // A stream that failed to open never starts: without a hook
            // nothing would ever let it go.
            if (!is_state_read || state == sdk::fmod::open_state::error)
            {
                ss->is_waiting_to_start = false;
                ss->is_stopped = true;
                continue;
            }
            if (state != sdk::fmod::open_state::ready || ss->is_stopped)
            {
                continue;
            }
            ss->is_waiting_to_start = false;
            VELK_ASSERT(ss->channel == nullptr);
            ss->channel = play_fmod_sound(ss->sound, ss->channel_group, ss->priority, ss->params);
            if (ss->channel == nullptr)
            {
                // Refused (the sound group's audible limit): finished.
                ss->is_stopped = true;
                continue;
            }
            if (ss->hook != nullptr)
            {
                ss->hook->set_channel(ss->channel, ss->is_looping);
            }
        }
    }

    void fmod_sound_system::release_finished_streaming_sounds(bool force)
    {
        std::lock_guard lock(_streaming_sounds_mutex);
        for (u64 i = 0; i < _streaming_sounds.size();)
        {
            fmod_streaming_sound* const ss = _streaming_sounds[i].get();
            if (ss->sound != nullptr)
            {
                bool is_finished = force || ss->is_stopped;
                if (!is_finished && ss->channel != nullptr)
                {
                    bool is_playing = false;
                    check_fmod_channel_result(ss->channel->is_playing(&is_playing),
                                              "ss->channel->isPlaying(&is_playing)");
                    is_finished = !is_playing;
                }
                if (is_finished)
                {
                    check_fmod_result(ss->sound->release(), "ss->sound->release()");
                    ss->sound = nullptr;
                    ss->channel = nullptr;
                }
            }
            if (ss->sound != nullptr)
            {
                ++i;
                continue;
            }
            bool is_file_open = false;
            {
                std::lock_guard stream_lock(ss->mutex);
                is_file_open = ss->stream != nullptr;
            }
            if (is_file_open)
            {
                ++i;
                continue;
            }
            if (fmod_sound_hook* const hook = ss->hook)
            {
                hook->unlink_streaming_sound(*ss);
            }
            _streaming_sounds.erase(_streaming_sounds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
} // namespace velk
