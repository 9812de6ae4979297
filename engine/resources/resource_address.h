#pragma once

#include "engine/resources/resource_provider.h"

#include <filesystem>
#include <string>

namespace velk
{
    // Where one resource file lives: the kind of provider that holds it and
    // the file's full path. An address with an empty path is empty: nothing
    // was found.
    struct resource_address
    {
        resource_address() = default;
        // Asserts a file-system provider type and a non-empty path.
        resource_address(resource_provider_type type, std::filesystem::path file_path);

        bool empty() const { return path.empty(); }

        // "[path]" for a file-system provider, "???" for any other type.
        std::string to_string() const;

        resource_provider_type provider_type = resource_provider_type::base_folder;
        std::filesystem::path path;
    };
} // namespace velk
