#include "engine/sounds/sound_channel_group.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view to_string(sound_channel_group group)
    {
        switch (group)
        {
        case sound_channel_group::gui:
            return "gui";
        case sound_channel_group::music:
            return "music";
        case sound_channel_group::dialogue:
            return "dialogue";
        case sound_channel_group::effects:
            return "effects";
        case sound_channel_group::movie:
            return "movie";
        case sound_channel_group::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
