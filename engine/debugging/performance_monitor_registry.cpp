#include "engine/debugging/performance_monitor_registry.h"

#include "engine/debugging/performance_monitor.h"
#include "engine/utility/assert.h"

#include <algorithm>

namespace velk
{
    performance_monitor_registry::~performance_monitor_registry()
    {
        VELK_ASSERT(_monitors.empty());
    }

    performance_monitor* performance_monitor_registry::find_monitor(std::string_view name) const
    {
        const auto iter = std::find_if(_monitors.begin(), _monitors.end(), [name](const performance_monitor* monitor) {
            return monitor->get_name() == name;
        });
        if (!VELK_CHECK(iter != _monitors.end()))
        {
            return nullptr;
        }
        return *iter;
    }
} // namespace velk
