#pragma once

#include "engine/sounds/sound_channel_group.h"
#include "engine/sounds/sound_group.h"

#include <array>
#include <memory>
#include <vector>

namespace velk
{
    class float_setting;
    class int_setting;
    class setting;

    // The user settings of sound: FMOD linear volume factors (1.0 is unity)
    // and the audible limit of every sound group.
    struct sound_settings
    {
        sound_settings();
        ~sound_settings();

        // All sixteen in the order the application registers them.
        std::vector<std::shared_ptr<setting>> get_all_settings() const;

        std::shared_ptr<float_setting> master_volume;
        std::array<std::shared_ptr<float_setting>, static_cast<u64>(sound_channel_group::count)> channel_group_volumes;
        std::array<std::shared_ptr<int_setting>, static_cast<u64>(sound_group::count)> sound_group_max_counts;
    };
} // namespace velk
