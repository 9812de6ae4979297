#pragma once

#include "engine/io/filesystem_helpers.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velk
{
    // What an editor's open-file dialog needs to pick a file of one resource type.
    struct resource_factory_file_browser
    {
        std::function<std::filesystem::path()> initial_folder;
        std::function<std::vector<file_dialog_filter>()> filters;
        // The first extension of the type, without its ".".
        std::function<std::string()> default_extension;
    };
} // namespace velk
