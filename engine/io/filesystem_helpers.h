#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velk
{
    // Makes the folder and every missing parent, so that a file can be written
    // into it. Logs when a folder was made and alerts a failure; an existing
    // folder gives neither. Called as velk::create_directories: with a path
    // argument the unqualified name also finds the standard one.
    void create_directories(const std::filesystem::path& path);

    // The path's text in UTF-8, for messages and for the engine's string APIs.
    std::string path_to_utf8(const std::filesystem::path& path);

    // The full path of the first entry below the folder (at any depth, in the
    // platform's directory order) whose file name equals the file name of
    // sought_path: the text after its last "\" or "/", compared case-sensitively.
    // Entries the process may not read are skipped. Empty when nothing
    // matches; a folder that cannot be walked is reported and gives empty.
    std::filesystem::path find_file_recursive(const std::filesystem::path& folder,
                                              const std::filesystem::path& sought_path);

    // One choice of an open-file dialog: what the user reads and the pattern
    // that selects the files ("*.json").
    struct file_dialog_filter
    {
        std::u16string description;
        std::u16string pattern;
    };

    // The filter text of the platform's open-file dialog: description and
    // pattern of every entry, then the all-files entry, each part followed by
    // a NUL, so that the text ends in two NULs with the string's own terminator.
    std::u16string make_file_dialog_filter(const std::vector<file_dialog_filter>& filters);
} // namespace velk
