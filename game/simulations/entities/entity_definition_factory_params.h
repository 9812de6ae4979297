#pragma once

#include "engine/resources/resource_reader_writer_builder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velk
{
    // What tells one definition factory from another.
    struct entity_definition_factory_params
    {
        // The folder of the definition files and manifests in every provider.
        std::filesystem::path folder = "entities";
        // The definition class name ("unit_definition"), used in lookups and
        // messages.
        std::string type_name;
        resource_reader_writer_builder builder;
        std::string manifest_type_name = "entity_manifest";
        // The entity type's name ("unit"), which is the id of its manifests.
        std::string entity_type_name;
        std::vector<std::filesystem::path> manifest_extensions = {".entity_manifest"};
    };
} // namespace velk
