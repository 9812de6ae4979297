#pragma once

#include <filesystem>
#include <string_view>

namespace velk
{
    // Where checksum traces go: one text file per checksum, named by two
    // parts the caller gives (the game client a "client_tick.{}" text, the
    // server a "server_tick_{}" one), in a "checksum_traces" folder under the
    // caller's root.
    struct simulation_checksum_tracer
    {
        // The folder joined with "{first}.{second}.checksum_trace"; when
        // asked, the folder and its parents are made first. A part may come
        // from a recording or a server, so each keeps only letters, digits,
        // "_", "." and "-" (others become "_", at most 64 characters), and the
        // file never leaves the folder. The folder must not be empty (an
        // empty path answers).
        static std::filesystem::path make_file_path(const std::filesystem::path& folder, std::string_view first_part,
                                                    std::string_view second_part, bool create_folder);
    };
} // namespace velk
