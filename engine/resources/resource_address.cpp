#include "engine/resources/resource_address.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    resource_address::resource_address(resource_provider_type type, std::filesystem::path file_path)
        : provider_type(type), path(std::move(file_path))
    {
        VELK_ASSERT(is_resource_provider_filesystem(provider_type));
        VELK_ASSERT(!path.empty());
    }

    std::string resource_address::to_string() const
    {
        return is_resource_provider_filesystem(provider_type) ? fmt::format("[{}]", path.string()) : "???";
    }
} // namespace velk
