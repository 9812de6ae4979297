#include "engine/math/camera_settings.h"
#include "engine/settings/float_setting.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(camera_settings, names_and_defaults)
    {
        const camera_settings settings;
        EXPECT_EQ(settings.fov_y->get_name(), "camera.fov_y");
        EXPECT_EQ(settings.fov_y->default_value, 0.7853982f);
        EXPECT_EQ(settings.min_z->get_name(), "camera.min_z");
        EXPECT_EQ(settings.min_z->current_value, 1.f);
        EXPECT_EQ(settings.max_z->get_name(), "camera.max_z");
        EXPECT_EQ(settings.max_z->default_value, 2000000.f);
    }

    TEST(camera_settings, changed_callback_runs_at_once_and_on_every_change)
    {
        camera_settings settings;
        int calls = 0;
        settings.add_changed_callback([&calls] { ++calls; });
        EXPECT_EQ(calls, 1);

        settings.fov_y->set_from_string("1.2");
        settings.min_z->set_from_string("0.5");
        settings.max_z->reset_to_default();
        EXPECT_EQ(calls, 4);
        EXPECT_EQ(settings.fov_y->current_value, 1.2f);
    }
} // namespace velk
