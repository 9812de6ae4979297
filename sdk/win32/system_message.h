#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velk::sdk
{
    // Stand-in for the system's message table: the text that Windows gives for
    // an error code or HRESULT, in UTF-8, without a trailing line break.
    // Win32 codes wrapped in an HRESULT (facility 7) read as the plain code.
    // Codes the table does not know give an empty optional.
    std::optional<std::string> format_system_message(std::uint32_t code);
} // namespace velk::sdk
