#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Stand-in for the registry of Win32, as far as the application reads it:
// 32-bit values under the current user's keys. Kept inside the process: it
// starts empty, and only what a test stores can be read back.

namespace velk::sdk
{
    enum class registry_hive : std::uint32_t
    {
        current_user = 0,
    };

    // The 32-bit value of that name under the key ("SOFTWARE\Maker\Product");
    // none when the key or the value does not exist. Key and value names
    // compare without regard to ASCII case, as the registry's do.
    std::optional<std::uint32_t> get_registry_dword(registry_hive hive, const std::string& key,
                                                    const std::string& value_name);

    void set_registry_dword(registry_hive hive, const std::string& key, const std::string& value_name,
                            std::uint32_t value);
    // Removes every key and value.
    void clear_registry();
} // namespace velk::sdk
