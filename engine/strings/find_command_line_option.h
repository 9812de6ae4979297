#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velk
{
    // The value of a command-line option: the argument after the first
    // argument equal to the option (whole and case-sensitive), whatever that
    // argument looks like; none when the option is absent or the last argument.
    std::optional<std::string> find_command_line_option(std::span<const std::string> arguments,
                                                        std::string_view option);
} // namespace velk
