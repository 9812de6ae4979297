#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace velk::testing
{
    // A fresh folder under the system's temporary folder, removed with all it
    // holds when the object goes.
    class temp_folder
    {
      public:
        temp_folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "velk_test_XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr)
            {
                _path = pattern;
            }
        }
        ~temp_folder()
        {
            std::error_code error;
            std::filesystem::remove_all(_path, error);
        }
        temp_folder(const temp_folder&) = delete;
        temp_folder& operator=(const temp_folder&) = delete;

        const std::filesystem::path& path() const { return _path; }
        std::filesystem::path operator/(const std::string& name) const { return _path / name; }

      private:
        std::filesystem::path _path;
    };

    inline std::string read_file_bytes(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    inline void write_file_bytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
} // namespace velk::testing
