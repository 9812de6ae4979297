#include "engine/resources/resource_provider.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <system_error>

namespace velk
{
    bool is_resource_provider_filesystem(resource_provider_type provider_type)
    {
        return provider_type == resource_provider_type::base_folder ||
               provider_type == resource_provider_type::mod_folder;
    }

    resource_provider::resource_provider(const std::filesystem::path& folder, resource_provider_type type)
        : provider_type(type)
    {
        std::error_code error;
        path = std::filesystem::canonical(folder, error);
        if (error)
        {
            path.clear();
            VELK_ALERT("{} is not a valid path.", folder.string());
        }
    }

    std::string resource_provider::to_string() const
    {
        return is_resource_provider_filesystem(provider_type) ? fmt::format("[{}]", path.string()) : "???";
    }
} // namespace velk
