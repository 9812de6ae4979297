#pragma once

namespace velk
{
    // The folder under the user folder that holds the settings files; other
    // subsystems keep their own files there too.
    inline constexpr const char* settings_folder_name = "settings";
    inline constexpr const char* settings_file_name = "settings.json";
    inline constexpr const char* setting_versions_file_name = "settings.versions.json";
    // Beside the settings file: the last settings file that did not parse, kept
    // before defaults were written over it.
    inline constexpr const char* corrupt_settings_file_name = "settings.json.corrupt";
} // namespace velk
