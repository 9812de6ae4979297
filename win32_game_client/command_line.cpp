#include "win32_game_client/command_line.h"

#include "engine/strings/find_command_line_option.h"
#include "engine/strings/win32_marshal_string.h"
#include "game/online_services/parse_join_game_argument.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace velk
{
    namespace
    {
        struct command_line_launcher_prefix
        {
            std::string_view prefix;
            std::string launcher_arguments::*field;
            // The value is a secret or names the account: it never reaches the log.
            bool is_redacted;
        };

        constexpr command_line_launcher_prefix command_line_launcher_prefixes[] = {
            {"-AUTH_LOGIN=", &launcher_arguments::auth_login, true},
            {"-AUTH_PASSWORD=", &launcher_arguments::auth_password, true},
            {"-AUTH_TYPE=", &launcher_arguments::auth_type, false},
            {"-epicapp=", &launcher_arguments::epic_app, false},
            {"-epicenv=", &launcher_arguments::epic_env, false},
            {"-epicusername=", &launcher_arguments::epic_user_name, false},
            {"-epicuserid=", &launcher_arguments::epic_user_id, true},
            {"-epiclocale=", &launcher_arguments::epic_locale, false},
        };

        // Appends the argument as the log may show it: a redacted launcher
        // argument keeps its prefix, and a value it has reads "***".
        void append_loggable_command_line_argument(std::string& text, std::string_view argument)
        {
            for (const command_line_launcher_prefix& entry : command_line_launcher_prefixes)
            {
                if (entry.is_redacted && argument.starts_with(entry.prefix) && argument.size() > entry.prefix.size())
                {
                    text += entry.prefix;
                    text += "***";
                    return;
                }
            }
            text += argument;
        }
    } // namespace

    parsed_command_line parse_command_line(std::span<const char* const> arguments)
    {
        parsed_command_line result;

        std::vector<std::string> converted;
        converted.reserve(arguments.size());
        for (const char* argument : arguments)
        {
            // The round trip the platform's wide arguments take to UTF-8, so
            // that every text taken from here is well-formed.
            converted.push_back(wide_to_utf8_string(utf8_to_wide_string(argument != nullptr ? argument : "")));
        }

        result.join_game = parse_join_game_argument(converted);

        for (std::size_t i = 0; i < converted.size(); ++i)
        {
            if (i != 0)
            {
                result.command_line += ' ';
            }
            append_loggable_command_line_argument(result.command_line, converted[i]);
        }

        result.auto_start = find_command_line_option(converted, "--auto-start");
        result.dump_json_schemas_path = find_command_line_option(converted, "--dump-json-schemas-path");
        result.dump_sync_error_record_path = find_command_line_option(converted, "--dump-sync-error-record-path");

        for (const command_line_launcher_prefix& entry : command_line_launcher_prefixes)
        {
            const auto found = std::find_if(converted.begin(), converted.end(), [&](const std::string& argument) {
                return argument.starts_with(entry.prefix);
            });
            if (found != converted.end())
            {
                result.launcher.*entry.field = found->substr(entry.prefix.size());
            }
        }

        std::string& locale = result.launcher.epic_locale;
        std::transform(locale.begin(), locale.end(), locale.begin(), [](char c) {
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            return lower == '-' ? '_' : lower;
        });
        return result;
    }
} // namespace velk
