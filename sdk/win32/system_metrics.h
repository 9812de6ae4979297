#pragma once

#include <cstdint>

// Stand-in for the system metrics the program reads: the sizes of the primary
// screen and of the virtual desktop. Headless: one primary screen of
// 1920 by 1080 pixels that is the whole desktop, until set_screen_sizes
// describes another arrangement.

namespace velk::sdk
{
    enum class system_metric : std::int32_t
    {
        screen_width = 0,
        screen_height = 1,
        virtual_screen_width = 78,
        virtual_screen_height = 79,
    };

    // The metric's value in pixels; 0 for a value this stand-in does not know.
    std::int32_t get_system_metrics(system_metric metric);

    void set_screen_sizes(std::int32_t screen_width, std::int32_t screen_height, std::int32_t virtual_screen_width,
                          std::int32_t virtual_screen_height);
} // namespace velk::sdk
