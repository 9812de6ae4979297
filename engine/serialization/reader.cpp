#include "engine/serialization/reader.h"

#include <fmt/format.h>

namespace velk
{
    reader::~reader() = default;

    void reader::add_element_parse_error(std::string_view text)
    {
        add_error(fmt::format("failed to parse \"{}\"", text));
    }

    void reader::add_element_size_overflow_error(u64 expected_size, u64 actual_size)
    {
        add_error(fmt::format("size overflow. expected_size={} actual_size={}", expected_size, actual_size));
    }

    void reader::add_size_overflow_error(std::string_view key, u64 expected_size, u64 actual_size)
    {
        add_error(
            fmt::format("size overflow. key={} expected_size={} actual_size={}", key, expected_size, actual_size));
    }

    void reader::add_enum_out_of_range_error(std::string_view key, i64 value)
    {
        add_error(fmt::format("enum out of range. key={} value={}", key, value));
    }

    void reader::add_element_enum_out_of_range_error(i64 value)
    {
        add_error(fmt::format("enum out of range. value={}", value));
    }
} // namespace velk
