#pragma once

#include "engine/resources/resource_provider.h"
#include "tests/engine/io/temp_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velk::testing
{
    // A temporary installation: the game's data folder "base" and the
    // folders of two mods, each a resource provider.
    class resource_test_folders
    {
      public:
        resource_test_folders()
        {
            for (const char* name : {"base", "mod_a", "mod_b"})
            {
                std::filesystem::create_directories(_root / name);
            }
        }

        // Writes a file below the root, making its folders.
        void write(const std::string& relative_path, const std::string& bytes) const
        {
            const std::filesystem::path path = _root / relative_path;
            std::filesystem::create_directories(path.parent_path());
            write_file_bytes(path, bytes);
        }

        // The canonical path of a file or folder below the root.
        std::filesystem::path path(const std::string& relative_path) const
        {
            return std::filesystem::weakly_canonical(_root / relative_path);
        }

        std::vector<resource_provider> providers() const
        {
            return {resource_provider(_root / "base", resource_provider_type::base_folder),
                    resource_provider(_root / "mod_a", resource_provider_type::mod_folder),
                    resource_provider(_root / "mod_b", resource_provider_type::mod_folder)};
        }

        const std::filesystem::path& root() const { return _root.path(); }

      private:
        temp_folder _root;
    };
} // namespace velk::testing
