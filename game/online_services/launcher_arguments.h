#pragma once

#include <string>

namespace velk
{
    // What a game launcher hands the program on its command line, each the
    // rest of the first argument that begins with its prefix; empty when none
    // does. The online service picks and sets up its provider with them.
    struct launcher_arguments
    {
        // "-AUTH_LOGIN="
        std::string auth_login;
        // "-AUTH_PASSWORD="
        std::string auth_password;
        // "-AUTH_TYPE="
        std::string auth_type;
        // "-epicapp="
        std::string epic_app;
        // "-epicenv="
        std::string epic_env;
        // "-epicusername="
        std::string epic_user_name;
        // "-epicuserid="
        std::string epic_user_id;
        // "-epiclocale="
        std::string epic_locale;

        friend bool operator==(const launcher_arguments&, const launcher_arguments&) = default;
    };
} // namespace velk
