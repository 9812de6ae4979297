#include "win32_game_client/command_line.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace velk
{
    namespace
    {
        parsed_command_line parse_test_command_line(std::initializer_list<const char*> arguments)
        {
            const std::vector<const char*> vector(arguments);
            return parse_command_line(vector);
        }

        using command_line_optional_text = std::optional<std::string>;
    } // namespace

    TEST(command_line, options_take_the_next_argument_of_their_first_exact_occurrence)
    {
        struct option_case
        {
            std::vector<const char*> arguments;
            command_line_optional_text auto_start;
            command_line_optional_text dump_json_schemas_path;
            command_line_optional_text dump_sync_error_record_path;
            command_line_optional_text join_game;
        };
        const option_case cases[] = {
            {{"game"}, {}, {}, {}, {}},
            {{"game", "--auto-start", "setup.json"}, "setup.json", {}, {}, {}},
            // Last: no value, the main menu opens.
            {{"game", "--auto-start"}, {}, {}, {}, {}},
            // Not the option: a value glued on, or another case.
            {{"game", "--auto-start=x", "y"}, {}, {}, {}, {}},
            {{"game", "--Auto-Start", "y"}, {}, {}, {}, {}},
            // The first of two counts.
            {{"game", "--auto-start", "first", "--auto-start", "second"}, "first", {}, {}, {}},
            // The next argument is the value whatever it looks like.
            {{"game", "--dump-json-schemas-path", "--auto-start"}, {}, "--auto-start", {}, {}},
            {{"game", "--dump-sync-error-record-path", "game.replay", "--join-game", "ABC123"},
             {},
             {},
             "game.replay",
             "ABC123"},
            {{"game", "--join-game"}, {}, {}, {}, {}},
            {{"game", "--auto-start", ""}, "", {}, {}, {}},
        };
        for (const option_case& c : cases)
        {
            const parsed_command_line parsed = parse_command_line(c.arguments);
            SCOPED_TRACE(parsed.command_line);
            EXPECT_EQ(parsed.auto_start, c.auto_start);
            EXPECT_EQ(parsed.dump_json_schemas_path, c.dump_json_schemas_path);
            EXPECT_EQ(parsed.dump_sync_error_record_path, c.dump_sync_error_record_path);
            EXPECT_EQ(parsed.join_game, c.join_game);
        }
    }

    TEST(command_line, launcher_arguments_by_prefix)
    {
        const parsed_command_line parsed = parse_test_command_line(
            {"game", "-AUTH_LOGIN=login", "-AUTH_PASSWORD=p=ss word", "-AUTH_TYPE=exchangecode", "-epicapp=app",
             "-epicenv=Prod", "-epicusername=Ann", "-epicuserid=0123abc", "-epiclocale=en-US", "-AUTH_LOGIN=second"});
        const launcher_arguments& launcher = parsed.launcher;
        EXPECT_EQ(launcher.auth_login, "login");
        EXPECT_EQ(launcher.auth_password, "p=ss word");
        EXPECT_EQ(launcher.auth_type, "exchangecode");
        EXPECT_EQ(launcher.epic_app, "app");
        EXPECT_EQ(launcher.epic_env, "Prod");
        EXPECT_EQ(launcher.epic_user_name, "Ann");
        EXPECT_EQ(launcher.epic_user_id, "0123abc");
        EXPECT_EQ(launcher.epic_locale, "en_us");

        struct prefix_case
        {
            const char* argument;
            std::string auth_login;
            std::string epic_locale;
        };
        const prefix_case cases[] = {
            // Only at the start of an argument, and case-sensitive.
            {"x-AUTH_LOGIN=name", "", ""},
            {"-auth_login=name", "", ""},
            {"-AUTH_LOGIN=", "", ""},
            {"-epiclocale=PT-BR", "", "pt_br"},
            {"-epiclocale=zh-Hant-TW", "", "zh_hant_tw"},
        };
        for (const prefix_case& c : cases)
        {
            const parsed_command_line single = parse_test_command_line({"game", c.argument});
            EXPECT_EQ(single.launcher.auth_login, c.auth_login) << c.argument;
            EXPECT_EQ(single.launcher.epic_locale, c.epic_locale) << c.argument;
        }
        EXPECT_EQ(parse_test_command_line({"game"}).launcher, launcher_arguments{});
    }

    TEST(command_line, text_joins_the_arguments_and_hides_the_launcher_secrets)
    {
        const parsed_command_line parsed = parse_test_command_line(
            {"/opt/korva/game", "--auto-start", "my setups/a b.json", "-AUTH_LOGIN=ann@example.com",
             "-AUTH_PASSWORD=hunter2", "-epicuserid=0123abc", "-AUTH_TYPE=exchangecode",
             "-AUTH_PASSWORD=", "-epicusername=Ann", "x-AUTH_PASSWORD=visible"});
        // A quoted path with spaces arrives as one argument and is shown without quotes.
        EXPECT_EQ(parsed.command_line,
                  "/opt/korva/game --auto-start my setups/a b.json -AUTH_LOGIN=*** -AUTH_PASSWORD=*** "
                  "-epicuserid=*** -AUTH_TYPE=exchangecode -AUTH_PASSWORD= -epicusername=Ann "
                  "x-AUTH_PASSWORD=visible");
        EXPECT_EQ(parsed.auto_start, "my setups/a b.json");
        // The launcher fields keep the values.
        EXPECT_EQ(parsed.launcher.auth_login, "ann@example.com");
        EXPECT_EQ(parsed.launcher.auth_password, "hunter2");
        EXPECT_EQ(parsed.launcher.epic_user_id, "0123abc");
    }

    TEST(command_line, arguments_become_well_formed_utf8)
    {
        const parsed_command_line parsed = parse_test_command_line({"game", "--auto-start", "caf\xc3\xa9\xff.json"});
        EXPECT_EQ(parsed.auto_start, "caf\xc3\xa9\xef\xbf\xbd.json");
        EXPECT_EQ(parsed.command_line, "game --auto-start caf\xc3\xa9\xef\xbf\xbd.json");

        const parsed_command_line empty = parse_command_line({});
        EXPECT_EQ(empty.command_line, "");
        EXPECT_FALSE(empty.auto_start.has_value());
    }
} // namespace velk
