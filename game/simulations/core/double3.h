#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <cmath>
#include <string_view>

namespace velk
{
    class serializer;

    // A position in the galaxy. The galaxy is too large for single precision,
    // so positions are doubles while offsets and directions stay float3.
    struct double3
    {
        f64 x = 0.0;
        f64 y = 0.0;
        f64 z = 0.0;

        friend bool operator==(const double3&, const double3&) = default;

        // Each component narrowed to single precision.
        float3 to_float3() const { return {static_cast<f32>(x), static_cast<f32>(y), static_cast<f32>(z)}; }

        // sqrt(x x + y y + z z), in that order.
        f64 length() const { return std::sqrt(x * x + y * y + z * z); }
    };

    constexpr double3 operator-(const double3& a, const double3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }

    constexpr double3 operator+(const double3& a, const double3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }

    // A float offset added to a position, each component in double precision.
    constexpr double3 operator+(const double3& position, const float3& offset)
    {
        return {position.x + static_cast<f64>(offset.x), position.y + static_cast<f64>(offset.y),
                position.z + static_cast<f64>(offset.z)};
    }

    // A position in state data: an array of the three coordinates; a
    // coordinate that is not finite is a reader error and reads as 0.
    void serialize_double3(serializer& s, std::string_view key, double3& value);

    // The sum of fletcher32 of each coordinate's 8 bytes, the position's
    // share of a sync checksum.
    u32 make_checksum_double3(const double3& value);
} // namespace velk
