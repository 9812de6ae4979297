#include "game/online_services/parse_join_game_argument.h"

#include "engine/strings/find_command_line_option.h"

namespace velk
{
    std::optional<std::string> parse_join_game_argument(std::span<const std::string> arguments)
    {
        return find_command_line_option(arguments, "--join-game");
    }
} // namespace velk
