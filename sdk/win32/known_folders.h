#pragma once

#include <cstdint>
#include <filesystem>

// Stand-in for the known folders and the temporary folder of Win32, from the
// environment of this process.

namespace velk::sdk
{
    enum class known_folder : std::uint32_t
    {
        // The user's own application data: $XDG_DATA_HOME, else ~/.local/share.
        local_app_data = 0,
        // Application data shared by every user: the first folder of
        // $XDG_DATA_DIRS, else /usr/local/share.
        common_app_data = 1,
    };

    // The folder's absolute path; empty when the environment does not give one.
    std::filesystem::path get_known_folder_path(known_folder folder);

    // The temporary folder with a trailing separator: $TMPDIR when it is an
    // absolute path, else /tmp/.
    std::filesystem::path get_temp_path();
} // namespace velk::sdk
