#pragma once

#include <string_view>
#include <vector>

namespace velk
{
    class performance_monitor;

    // The monitors that are updated and shown (performance_monitor::
    // set_registered, update_all); it does not own them, and every monitor is
    // removed before the registry goes. Its list changes only while no other
    // thread updates monitors.
    class performance_monitor_registry
    {
      public:
        performance_monitor_registry() = default;
        ~performance_monitor_registry();

        performance_monitor_registry(const performance_monitor_registry&) = delete;
        performance_monitor_registry& operator=(const performance_monitor_registry&) = delete;

        // The registered monitor with exactly this name. A missing name is a
        // programming error and gives null.
        performance_monitor* find_monitor(std::string_view name) const;

      private:
        friend class performance_monitor;

        std::vector<performance_monitor*> _monitors;
    };
} // namespace velk
