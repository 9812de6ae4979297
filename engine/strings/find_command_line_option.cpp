#include "engine/strings/find_command_line_option.h"

#include <algorithm>

namespace velk
{
    std::optional<std::string> find_command_line_option(std::span<const std::string> arguments, std::string_view option)
    {
        const auto found = std::find(arguments.begin(), arguments.end(), option);
        if (found == arguments.end() || found + 1 == arguments.end())
        {
            return std::nullopt;
        }
        return *(found + 1);
    }
} // namespace velk
