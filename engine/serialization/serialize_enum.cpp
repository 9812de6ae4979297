#include "engine/serialization/serialize_enum.h"

#include <fmt/format.h>

namespace velk::detail
{
    void add_enum_parse_error(reader& r, std::string_view text, std::string_view key)
    {
        r.add_error(fmt::format("failed to parse \"{}\". key={}", text, key));
    }
} // namespace velk::detail
