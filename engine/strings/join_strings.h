#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velk
{
    // The items in order with the separator between neighbours only.
    std::string join_strings(std::string_view separator, std::span<const std::string> items);
} // namespace velk
