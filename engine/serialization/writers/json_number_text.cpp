#include "engine/serialization/writers/json_number_text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>

namespace velk
{
    namespace
    {
        // Whether the text reads back to the same bits, the way the JSON
        // reader reads it: as a double, narrowed for a float field.
        bool reads_back(const char* begin, const char* end, f64 value, bool is_single_precision)
        {
            f64 parsed = 0.0;
            const auto result = std::from_chars(begin, end, parsed);
            if (result.ec != std::errc() || result.ptr != end)
            {
                return false;
            }
            if (is_single_precision)
            {
                return std::bit_cast<u32>(static_cast<f32>(parsed)) == std::bit_cast<u32>(static_cast<f32>(value));
            }
            return std::bit_cast<u64>(parsed) == std::bit_cast<u64>(value);
        }
    } // namespace

    void append_json_number(std::string& text, f64 value, bool is_single_precision)
    {
        const std::size_t start = text.size();
        text += fmt::format("{:f}", value);
        while (text.size() - start >= 2 && text.ends_with("00"))
        {
            text.pop_back();
        }
        if (reads_back(text.data() + start, text.data() + text.size(), value, is_single_precision))
        {
            return;
        }
        text.resize(start);
        if (is_single_precision)
        {
            text += fmt::format("{}", static_cast<f32>(value));
            if (reads_back(text.data() + start, text.data() + text.size(), value, true))
            {
                return;
            }
            // The shortest float text can land elsewhere when it is first
            // rounded to a double; the double's own shortest text cannot.
            text.resize(start);
        }
        text += fmt::format("{}", value);
    }
} // namespace velk
