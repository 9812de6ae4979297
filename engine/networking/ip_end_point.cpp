#include "engine/networking/ip_end_point.h"

#include <fmt/format.h>

namespace velk
{
    std::string to_string(const ip_end_point& end_point)
    {
        if (!end_point.port.has_value())
        {
            return fmt::format("{}:{}", end_point.host, "none");
        }
        return fmt::format("{}:{}", end_point.host, end_point.port.raw_value());
    }
} // namespace velk
