#include "engine/strings/join_strings.h"

namespace velk
{
    std::string join_strings(std::string_view separator, std::span<const std::string> items)
    {
        std::string result;
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (i != 0)
            {
                result += separator;
            }
            result += items[i];
        }
        return result;
    }
} // namespace velk
