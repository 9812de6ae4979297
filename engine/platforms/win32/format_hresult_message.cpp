#include "engine/platforms/win32/format_hresult_message.h"

#include "sdk/win32/system_message.h"

#include <fmt/format.h>

namespace velk
{
    std::string format_hresult_message(u32 code)
    {
        if (const std::optional<std::string> text = sdk::format_system_message(code))
        {
            return fmt::format("{} error_code=0x{:x}", *text, code);
        }
        return fmt::format("??? (0x{:x})", code);
    }
} // namespace velk
