#include "game/simulations/checksums/simulation_checksum_tracer.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

namespace velk
{
    namespace simulation_checksum_tracer_detail
    {
        constexpr std::size_t max_file_name_part_length = 64;

        bool is_file_name_character(char c)
        {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                   c == '-';
        }

        std::string make_file_name_part(std::string_view part)
        {
            std::string kept;
            for (const char c : part.substr(0, max_file_name_part_length))
            {
                kept += is_file_name_character(c) ? c : '_';
            }
            return kept;
        }
    } // namespace simulation_checksum_tracer_detail

    std::filesystem::path simulation_checksum_tracer::make_file_path(const std::filesystem::path& folder,
                                                                     std::string_view first_part,
                                                                     std::string_view second_part, bool create_folder)
    {
        if (!VELK_CHECK(!folder.empty()))
        {
            return {};
        }
        if (create_folder)
        {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
        }
        // Only characters that name no other folder remain, and the name
        // ends in ".checksum_trace": the file is in the folder.
        return folder / fmt::format("{}.{}.checksum_trace",
                                    simulation_checksum_tracer_detail::make_file_name_part(first_part),
                                    simulation_checksum_tracer_detail::make_file_name_part(second_part));
    }
} // namespace velk
