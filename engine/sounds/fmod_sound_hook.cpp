#include "engine/sounds/fmod_sound_hook.h"

#include "engine/utility/assert.h"
#include "sdk/fmod/fmod.h"

namespace velk
{
    fmod_sound_hook::~fmod_sound_hook()
    {
        VELK_ASSERT(_channel == nullptr);
    }

    bool fmod_sound_hook::is_playing() const
    {
        if (_channel == nullptr)
        {
            return false;
        }
        bool playing = false;
        const sdk::fmod::result result = _channel->is_playing(&playing);
        if (result != sdk::fmod::result::ok)
        {
            VELK_LOG("FAILED({}). FMOD channel control error {} - {}", "is_playing", static_cast<int>(result),
                     sdk::fmod::get_error_string(result));
            return false;
        }
        return playing;
    }

    void fmod_sound_hook::stop()
    {
        if (_channel != nullptr)
        {
            _channel->stop();
            _channel = nullptr;
        }
    }
} // namespace velk
