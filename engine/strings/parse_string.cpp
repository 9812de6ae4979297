#include "engine/strings/parse_string.h"

#include "engine/utility/assert.h"

#include <charconv>
#include <system_error>

namespace velk
{
    std::optional<u64> parse_uint64_t(std::string_view text)
    {
        u64 value = 0;
        const char* const end = text.data() + text.size();
        const std::from_chars_result result = std::from_chars(text.data(), end, value, 10);
        if (result.ec != std::errc{} || result.ptr == text.data())
        {
            VELK_ALERT("parse_uint64_t failed : '{}'", text);
            return std::nullopt;
        }
        return value;
    }

    std::optional<u32> parse_hex_uint32_t(std::string_view text)
    {
        if (text.starts_with("0x"))
        {
            text.remove_prefix(2);
        }
        u32 value = 0;
        const char* const end = text.data() + text.size();
        const std::from_chars_result result = std::from_chars(text.data(), end, value, 16);
        if (result.ec != std::errc{} || result.ptr != end || text.empty())
        {
            return std::nullopt;
        }
        return value;
    }
} // namespace velk
