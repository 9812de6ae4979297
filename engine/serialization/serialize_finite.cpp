#include "engine/serialization/serialize_finite.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"

#include <fmt/format.h>

#include <cmath>

namespace velk
{
    namespace
    {
        template <typename T> void report_non_finite_value(serializer& s, std::string_view key, T& value)
        {
            if (s.is_reading() && !std::isfinite(value))
            {
                s.get_reader().add_error(fmt::format("non-finite value. key={}", key));
                value = T{0};
            }
        }
    } // namespace

    void serialize_finite(serializer& s, std::string_view key, f32& value)
    {
        serialize(s, key, value);
        report_non_finite_value(s, key, value);
    }

    void serialize_finite(serializer& s, std::string_view key, f64& value)
    {
        serialize(s, key, value);
        report_non_finite_value(s, key, value);
    }

    void serialize_finite_float3(serializer& s, std::string_view key, float3& value)
    {
        serialize_float3(s, key, value);
        report_non_finite_value(s, key, value.x);
        report_non_finite_value(s, key, value.y);
        report_non_finite_value(s, key, value.z);
    }

    void serialize_optional_finite(serializer& s, std::string_view key, std::optional<f32>& value)
    {
        detail::serialize_optional_using(s, key, value, [](serializer& s, std::string_view key, f32& present) {
            serialize_finite(s, key, present);
        });
    }

    void check_finite_after_read(serializer& s, std::string_view key, f32& value)
    {
        report_non_finite_value(s, key, value);
    }

    void check_finite_after_read(serializer& s, std::string_view key, f64& value)
    {
        report_non_finite_value(s, key, value);
    }
} // namespace velk
