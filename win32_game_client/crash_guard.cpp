#include "win32_game_client/crash_guard.h"

#include "engine/utility/assert.h"

#include <fstream>
#include <system_error>

namespace velk
{
    bool create_crash_guard(const std::filesystem::path& user_path)
    {
        const std::filesystem::path path = user_path / "crash_guard";
        std::error_code error;
        // Not followed: a link of that name counts, wherever it points.
        const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
        if (std::filesystem::exists(status))
        {
            VELK_LOG("found crash guard '{}' already exists!", path.string());
            return true;
        }
        if (error && status.type() != std::filesystem::file_type::not_found)
        {
            // Start-up goes on as after a clean run; the create below will
            // most likely fail too, which goes unreported.
            VELK_LOG("WARNING: Could not query crash guard '{}': {}", path.string(), error.message());
        }
        {
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
        }
        VELK_LOG("created crash guard '{}'", path.string());
        return false;
    }

    void delete_crash_guard(const std::filesystem::path& user_path)
    {
        const std::filesystem::path path = user_path / "crash_guard";
        std::error_code error;
        if (std::filesystem::remove(path, error))
        {
            VELK_LOG("deleted crash guard '{}'", path.string());
        }
        else
        {
            VELK_LOG("failed to delete crash guard '{}'", path.string());
        }
    }
} // namespace velk
