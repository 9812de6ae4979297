#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Stand-in for the private profile (ini) files of Win32, read from real files:
// lines "[section]" open a section, lines "key=value" give its values; names
// compare without regard to ASCII case, spaces around names and values are
// dropped, and a value in matching single or double quotes loses them. Lines
// starting with ';' or '#' and lines without '=' are skipped. The first match
// counts.

namespace velk::sdk
{
    // The value of the key in the section of the profile text; none when absent.
    std::optional<std::string> find_profile_value(std::string_view text, std::string_view section,
                                                  std::string_view key);

    // The value read from the file, cut to max_length bytes; the default when
    // the file, the section or the key is missing. Only the first mebibyte of
    // a file is read.
    std::string get_private_profile_string(std::string_view section, std::string_view key,
                                           std::string_view default_value, std::size_t max_length,
                                           const std::filesystem::path& file);

    // The value read as a decimal integer (an optional '-' and the digits
    // that start it; 0 when none do), or the default when it is missing.
    std::int32_t get_private_profile_int(std::string_view section, std::string_view key, std::int32_t default_value,
                                         const std::filesystem::path& file);
} // namespace velk::sdk
