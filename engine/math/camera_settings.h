#pragma once

#include <functional>
#include <memory>

namespace velk
{
    class float_setting;

    // The user settings of the camera's projection: the vertical field of
    // view in radians and the near and far distances.
    struct camera_settings
    {
        camera_settings();
        ~camera_settings();

        // Runs the callback whenever one of the three settings changes, and
        // once now, so that the owner applies the current values at once.
        // Registered under this object's address: once per object.
        void add_changed_callback(const std::function<void()>& callback);

        std::shared_ptr<float_setting> fov_y;
        std::shared_ptr<float_setting> min_z;
        std::shared_ptr<float_setting> max_z;
    };
} // namespace velk
