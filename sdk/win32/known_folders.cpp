#include "sdk/win32/known_folders.h"

#include "sdk/win32/environment.h"

#include <string>

namespace velk::sdk
{
    namespace
    {
        // The variable's value when it is an absolute path.
        std::filesystem::path get_known_folder_variable(const char* name)
        {
            const std::optional<std::string> value = get_environment_variable(name);
            if (!value.has_value() || value->empty() || value->front() != '/')
            {
                return {};
            }
            return std::filesystem::path(*value);
        }
    } // namespace

    std::filesystem::path get_known_folder_path(known_folder folder)
    {
        switch (folder)
        {
        case known_folder::local_app_data: {
            std::filesystem::path path = get_known_folder_variable("XDG_DATA_HOME");
            if (!path.empty())
            {
                return path;
            }
            const std::filesystem::path home = get_known_folder_variable("HOME");
            return home.empty() ? home : home / ".local" / "share";
        }
        case known_folder::common_app_data: {
            const std::optional<std::string> dirs = get_environment_variable("XDG_DATA_DIRS");
            if (dirs.has_value())
            {
                const std::string first = dirs->substr(0, dirs->find(':'));
                if (!first.empty() && first.front() == '/')
                {
                    return std::filesystem::path(first);
                }
            }
            return std::filesystem::path("/usr/local/share");
        }
        }
        return {};
    }

    std::filesystem::path get_temp_path()
    {
        std::filesystem::path path = get_known_folder_variable("TMPDIR");
        if (path.empty())
        {
            path = "/tmp";
        }
        return path / "";
    }
} // namespace velk::sdk
