#pragma once

namespace velk
{
    // The folder under the user folder that holds the settings files; other
    // subsystems keep their own files there too.
    inline constexpr const char* settings_folder_name = "settings";
    inline constexpr const char* settings_file_name = "settings.json";
    inline constexpr const char* setting_versions_file_name = "settings.versions.json";
} // namespace velk
