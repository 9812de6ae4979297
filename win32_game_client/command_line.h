#pragma once

#include "game/online_services/launcher_arguments.h"

#include <optional>
#include <span>
#include <string>

namespace velk
{
    // The program's command line as the start-up reads it. Options are whole
    // arguments followed by their value; launcher arguments are a prefix and
    // a value in one argument.
    struct parsed_command_line
    {
        // Every argument, the program path first, joined with single spaces,
        // for the log. The values of the launcher's login, password and user
        // id read "***" here: only the launcher arguments below keep them.
        std::string command_line;
        // "--join-game": a game code to join instead of opening the main menu.
        std::optional<std::string> join_game;
        // "--auto-start": a setup description file to start a game from.
        std::optional<std::string> auto_start;
        // "--dump-json-schemas-path": a folder to write the JSON schemas into.
        std::optional<std::string> dump_json_schemas_path;
        // "--dump-sync-error-record-path": a recorded game whose sync-error record to write.
        std::optional<std::string> dump_sync_error_record_path;
        launcher_arguments launcher;
    };

    // Reads the process's argument vector (the program path first), already
    // split into arguments. Each argument is taken as UTF-8; ill-formed
    // sequences become U+FFFD.
    parsed_command_line parse_command_line(std::span<const char* const> arguments);
} // namespace velk
