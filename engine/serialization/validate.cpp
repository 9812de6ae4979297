#include "engine/serialization/validate.h"

#include "engine/serialization/reader.h"

#include <fmt/format.h>

#include <bit>

namespace velk
{
    void validate_non_negative(reader& r, std::string_view key, f32 value)
    {
        if (!(value >= 0.0f))
        {
            r.add_error(fmt::format("'{}' must be >= 0", key));
        }
    }

    void validate_non_negative_bits(reader& r, std::string_view key, u32 bits)
    {
        validate_non_negative(r, key, std::bit_cast<f32>(bits));
    }
} // namespace velk
