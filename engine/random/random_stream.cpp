#include "engine/random/random_stream.h"

#include "engine/math/simd/simd_math.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

#include <cmath>
#include <type_traits>

namespace velk
{
    namespace
    {
        f32 count_to_f32(i32 n)
        {
            return static_cast<f32>(n);
        }

        f32 count_to_f32(u64 n)
        {
            if (n >= (u64{1} << 63))
            {
                // Halved with the low bit kept, so that rounding sees it.
                return static_cast<f32>((n >> 1) | (n & 1)) * 2.f;
            }
            return static_cast<f32>(n);
        }

        // The rounded product as an offset in [0, span]: below 0 gives 0, and
        // values past span (uf rounded to 1 gives n) or past the type give span.
        template <typename U> U clamp_offset(f32 rounded, U span)
        {
            // 2^32 or 2^64: the first value past the type.
            constexpr f32 type_range = std::numeric_limits<U>::digits == 64 ? 18446744073709551616.f : 4294967296.f;
            if (!(rounded > 0.f))
            {
                return 0;
            }
            if (rounded >= type_range)
            {
                return span;
            }
            const U offset = static_cast<U>(rounded);
            return offset < span ? offset : span;
        }

        // min + roundf(n * uf - 0.5) with n = max - min + 1 wrapped to the
        // type (the full range gives 0) and converted to a float.
        template <typename T> T map_unit_float(T min_v, T max_v, f32 uf)
        {
            using unsigned_type = std::make_unsigned_t<T>;
            const auto span =
                static_cast<unsigned_type>(static_cast<unsigned_type>(max_v) - static_cast<unsigned_type>(min_v));
            const auto n = static_cast<T>(static_cast<unsigned_type>(span + 1u));
            const f32 rounded = std::round(count_to_f32(n) * uf - 0.5f);
            return static_cast<T>(
                static_cast<unsigned_type>(static_cast<unsigned_type>(min_v) + clamp_offset(rounded, span)));
        }
    } // namespace

    random_stream::random_stream(u64 seed)
    {
        this->seed(seed);
    }

    void random_stream::seed(u64 seed)
    {
        seed_value = seed;
        s0 = seed + 0x01D353E5F3993BB0ull;
        s1 = (seed + 1) * 0x7B9C0DF6CB193B20ull;
        s2 = 0xFDFCAA91110765B6ull - seed;
        s3 = (seed - 1) * 0x2D24CBE0EF44DCD2ull;
        if (s0 == 0 && s1 == 0 && s2 == 0 && s3 == 0)
        {
            s3 = 1;
        }
        for (int i = 0; i < 16; ++i)
        {
            next_raw();
        }
    }

    bool random_stream::is_valid() const
    {
        return s0 != 0 || s1 != 0 || s2 != 0 || s3 != 0;
    }

    u64 random_stream::next_integer(u64 min_v, u64 max_v)
    {
        VELK_ASSERT(max_v >= min_v);
        return map_unit_float(min_v, max_v, to_unit_float(next_raw()));
    }

    i32 random_stream::next_i32(i32 min_v, i32 max_v)
    {
        VELK_ASSERT(max_v >= min_v);
        return map_unit_float(min_v, max_v, to_unit_float(next_raw()));
    }

    float2 random_stream::next_unit_float2()
    {
        const f32 x = next_float(-1.f, 1.f);
        const f32 y = next_float(-1.f, 1.f);
        const f32 len = std::sqrt(x * x + y * y);
        if (len <= 0.0001f)
        {
            return {1.f, 0.f};
        }
        return {x / len, y / len};
    }

    float3 random_stream::next_unit_float3()
    {
        const f32 x = next_float(-1.f, 1.f);
        const f32 y = next_float(-1.f, 1.f);
        const f32 z = next_float(-1.f, 1.f);
        return float3{x, y, z}.get_normalized_or_x_axis();
    }

    float3x3 random_stream::next_rotation_between(f32 min_angle, f32 max_angle)
    {
        const f32 sign = roll_chance(0.5f) ? 1.f : -1.f;
        const f32 angle = next_float(min_angle, max_angle) * sign;
        const float3 axis = next_unit_float3();
        return float3x3::make_rotation_axis_angle(axis, angle);
    }

    void random_stream::serialize(serializer& s)
    {
        velk::serialize(s, "seed_value", seed_value);
        velk::serialize(s, "s0", s0);
        velk::serialize(s, "s1", s1);
        velk::serialize(s, "s2", s2);
        velk::serialize(s, "s3", s3);
    }

    void serialize(serializer& s, random_stream& stream)
    {
        stream.serialize(s);
    }

    u32 random_stream::get_checksum() const
    {
        return fletcher32_of(seed_value) + fletcher32_of(s0) + fletcher32_of(s1) + fletcher32_of(s2) +
               fletcher32_of(s3);
    }

    namespace
    {
        // No check of the length: a zero row gives NaN, not an assertion.
        float3 divided_by_length(const float3& v)
        {
            const f32 len = length(v);
            return {v.x / len, v.y / len, v.z / len};
        }

        float3x3 make_rotation_about(const float3& axis, f32 angle)
        {
            f32 s = 0.f;
            f32 c = 0.f;
            scalar_sin_cos(&s, &c, angle);
            return float3x3::make_rotation_axis_sin_cos(divided_by_length(axis), s, c);
        }
    } // namespace

    float3x3 make_random_rotation_about_axes(random_stream& stream, const float3x3& frame, f32 max_angle)
    {
        const f32 m = std::abs(max_angle);
        const f32 a1 = stream.next_float(-m, m);
        const f32 a2 = stream.next_float(-m, m);
        return frame * make_rotation_about(frame.r1, a1) * make_rotation_about(frame.r0, a2);
    }
} // namespace velk
