#include "engine/sounds/fmod_streaming_sound.h"

#include "engine/io/stream.h"
#include "engine/sounds/fmod_sound_system.h"
#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

#include <limits>

namespace velk
{
    fmod_streaming_sound::fmod_streaming_sound(fmod_sound_system& owner, resource_address file_address, bool looping,
                                               sound_channel_group group, u32 fmod_priority,
                                               const sound_play_params& play_params)
        : system(owner), address(std::move(file_address)), is_looping(looping), channel_group(group),
          priority(fmod_priority), params(play_params)
    {
    }

    fmod_streaming_sound::~fmod_streaming_sound()
    {
        VELK_ASSERT(stream == nullptr);
        VELK_ASSERT(sound == nullptr);
        VELK_ASSERT(channel == nullptr);
        VELK_ASSERT(hook == nullptr);
    }

    namespace fmod_streaming_file_callbacks
    {
        sdk::fmod::result open(const char*, std::uint32_t* file_size, void** handle, void* user_data)
        {
            auto* ss = static_cast<fmod_streaming_sound*>(user_data);
            std::lock_guard lock(ss->mutex);
            if (!VELK_CHECK(ss->stream == nullptr))
            {
                return sdk::fmod::result::err_file_bad;
            }
            // The file may have gone since its address was found.
            if (ss->address.empty())
            {
                return sdk::fmod::result::err_file_notfound;
            }
            resource_stream_ptr opened = ss->system.get_resource_system().open(ss->address);
            if (opened == nullptr)
            {
                return sdk::fmod::result::err_file_notfound;
            }
            // FMOD counts in 32 bits, and a file stream seeks only within the
            // signed range.
            const u64 size = opened->get_size();
            if (size > static_cast<u64>(std::numeric_limits<i32>::max()))
            {
                VELK_LOG("WARNING: streaming sound file too large. path='{}' size={}", ss->address.path.string(), size);
                return sdk::fmod::result::err_file_bad;
            }
            ss->stream = std::move(opened);
            *file_size = static_cast<std::uint32_t>(size);
            *handle = ss;
            return sdk::fmod::result::ok;
        }

        sdk::fmod::result close(void*, void* user_data)
        {
            auto* ss = static_cast<fmod_streaming_sound*>(user_data);
            std::lock_guard lock(ss->mutex);
            VELK_ASSERT(ss->stream != nullptr);
            ss->stream.reset();
            return sdk::fmod::result::ok;
        }

        sdk::fmod::result read(void*, void* buffer, std::uint32_t size, std::uint32_t* bytes_read, void* user_data)
        {
            auto* ss = static_cast<fmod_streaming_sound*>(user_data);
            std::lock_guard lock(ss->mutex);
            *bytes_read = 0;
            if (!VELK_CHECK(ss->stream != nullptr))
            {
                return sdk::fmod::result::err_file_bad;
            }
            // Fewer bytes than asked is the end of the file.
            *bytes_read = static_cast<std::uint32_t>(ss->stream->read_bytes(buffer, size));
            return sdk::fmod::result::ok;
        }

        sdk::fmod::result seek(void*, std::uint32_t position, void* user_data)
        {
            auto* ss = static_cast<fmod_streaming_sound*>(user_data);
            std::lock_guard lock(ss->mutex);
            if (!VELK_CHECK(ss->stream != nullptr))
            {
                return sdk::fmod::result::err_file_bad;
            }
            if (position > static_cast<std::uint32_t>(std::numeric_limits<i32>::max()))
            {
                return sdk::fmod::result::err_file_bad;
            }
            ss->stream->seek(seek_origin::begin, position);
            return sdk::fmod::result::ok;
        }
    } // namespace fmod_streaming_file_callbacks
} // namespace velk
