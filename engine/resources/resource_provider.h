#pragma once

#include "engine/utility/integer_types.h"

#include <filesystem>
#include <string>

namespace velk
{
    enum class resource_provider_type : u32
    {
        // The game's own data folder.
        base_folder = 0,
        // The installed folder of one enabled mod.
        mod_folder = 1,
    };

    // Both kinds of provider are folders of the file system; any other value
    // is a programming error.
    bool is_resource_provider_filesystem(resource_provider_type provider_type);

    // One source of resource files: the game's data folder or one mod's folder.
    struct resource_provider
    {
        // Keeps the folder's canonical absolute form; a folder that cannot be
        // made canonical (it does not exist, for one) is alerted and leaves
        // the path empty, and such a provider holds no file.
        resource_provider(const std::filesystem::path& folder, resource_provider_type type);

        // "[path]" for a file-system provider, "???" for any other type.
        std::string to_string() const;

        resource_provider_type provider_type = resource_provider_type::base_folder;
        std::filesystem::path path;
    };
} // namespace velk
