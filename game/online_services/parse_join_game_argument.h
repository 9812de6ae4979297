#pragma once

#include <optional>
#include <span>
#include <string>

namespace velk
{
    // The argument that follows the first argument equal to "--join-game"
    // (whole and case-sensitive); none when the option is absent or last.
    // The arguments are UTF-8, the program path first.
    std::optional<std::string> parse_join_game_argument(std::span<const std::string> arguments);
} // namespace velk
