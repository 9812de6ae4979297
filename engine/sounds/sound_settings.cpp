#include "engine/sounds/sound_settings.h"

#include "engine/settings/float_setting.h"
#include "engine/settings/int_setting.h"

#include <fmt/format.h>

namespace velk
{
    sound_settings::sound_settings() : master_volume(std::make_shared<float_setting>("sounds.master_volume", 0.75f))
    {
        for (u64 i = 0; i < channel_group_volumes.size(); ++i)
        {
            const auto group = static_cast<sound_channel_group>(i);
            const f32 default_volume = group == sound_channel_group::movie ? 1.0f : 0.5f;
            channel_group_volumes[i] =
                std::make_shared<float_setting>(fmt::format("sounds.{}_volume", to_string(group)), default_volume);
        }
        for (u64 i = 0; i < sound_group_max_counts.size(); ++i)
        {
            sound_group_max_counts[i] = std::make_shared<int_setting>(
                fmt::format("sounds.group.{}.max_count", to_string(static_cast<sound_group>(i))), 20);
        }
    }

    sound_settings::~sound_settings() = default;

    std::vector<std::shared_ptr<setting>> sound_settings::get_all_settings() const
    {
        std::vector<std::shared_ptr<setting>> settings;
        settings.push_back(master_volume);
        settings.insert(settings.end(), channel_group_volumes.begin(), channel_group_volumes.end());
        settings.insert(settings.end(), sound_group_max_counts.begin(), sound_group_max_counts.end());
        return settings;
    }
} // namespace velk
