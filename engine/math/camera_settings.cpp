#include "engine/math/camera_settings.h"

#include "engine/settings/float_setting.h"
#include "engine/utility/integer_types.h"

#include <cstdint>

namespace velk
{
    camera_settings::camera_settings()
        : fov_y(std::make_shared<float_setting>("camera.fov_y", 0.7853982f)),
          min_z(std::make_shared<float_setting>("camera.min_z", 1.f)),
          max_z(std::make_shared<float_setting>("camera.max_z", 2000000.f))
    {
    }

    camera_settings::~camera_settings() = default;

    void camera_settings::add_changed_callback(const std::function<void()>& callback)
    {
        const auto key = static_cast<u64>(reinterpret_cast<std::uintptr_t>(this));
        for (const std::shared_ptr<float_setting>& setting : {fov_y, min_z, max_z})
        {
            setting->add_current_value_changed_callback(key, [callback](velk::setting*) { callback(); });
        }
        callback();
    }
} // namespace velk
