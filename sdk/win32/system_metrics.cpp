#include "sdk/win32/system_metrics.h"

#include <atomic>

namespace velk::sdk
{
    namespace
    {
        std::atomic<std::int32_t> screen_width{1920};
        std::atomic<std::int32_t> screen_height{1080};
        std::atomic<std::int32_t> virtual_screen_width{1920};
        std::atomic<std::int32_t> virtual_screen_height{1080};
    } // namespace

    std::int32_t get_system_metrics(system_metric metric)
    {
        switch (metric)
        {
        case system_metric::screen_width:
            return screen_width.load();
        case system_metric::screen_height:
            return screen_height.load();
        case system_metric::virtual_screen_width:
            return virtual_screen_width.load();
        case system_metric::virtual_screen_height:
            return virtual_screen_height.load();
        }
        return 0;
    }

    void set_screen_sizes(std::int32_t width, std::int32_t height, std::int32_t virtual_width,
                          std::int32_t virtual_height)
    {
        screen_width.store(width);
        screen_height.store(height);
        virtual_screen_width.store(virtual_width);
        virtual_screen_height.store(virtual_height);
    }
} // namespace velk::sdk
