#include "engine/math/color.h"

#include "engine/strings/parse_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/hash_combine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        // The channel as a byte: clamped, scaled, rounded half to even (the
        // default rounding mode), limited to 0..255 (a NaN gives 0).
        u32 channel_to_byte(f32 channel)
        {
            const f32 rounded = std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255.f);
            return rounded >= 0.f && rounded <= 255.f ? static_cast<u32>(rounded) : 0;
        }

        void append_hex_byte(std::string& text, u32 hex_value)
        {
            VELK_ASSERT(hex_value <= 0xFF);
            constexpr std::string_view digits = "0123456789abcdef";
            text += digits[(hex_value >> 4) & 0xF];
            text += digits[hex_value & 0xF];
        }

        u64 fnv1a_64(const void* data, u64 size)
        {
            u64 hash = 0xcbf29ce484222325ull;
            const u8* bytes = static_cast<const u8*>(data);
            for (u64 i = 0; i < size; ++i)
            {
                hash ^= bytes[i];
                hash *= 0x100000001b3ull;
            }
            return hash;
        }

        void hash_combine_color_channel(u64& seed, f32 value)
        {
            // -0 == +0, so both hash as +0.
            const f32 normalized = value == 0.f ? 0.f : value;
            hash_combine(seed, fnv1a_64(&normalized, sizeof(normalized)));
        }
    } // namespace

    std::string color::to_hex_string() const
    {
        std::string text;
        text.reserve(8);
        for (const f32 channel : {a, r, g, b})
        {
            append_hex_byte(text, channel_to_byte(channel));
        }
        return text;
    }

    std::optional<color> color::parse_hex_string(std::string_view text)
    {
        if (text.starts_with('#'))
        {
            text.remove_prefix(1);
        }
        const std::optional<u32> parsed = parse_hex_uint32_t(text);
        if (!parsed)
        {
            return std::nullopt;
        }
        const u32 v = *parsed;
        color result;
        result.r = static_cast<f32>(v & 0xFF0000u) * 5.983839e-8f;
        result.g = static_cast<f32>(v & 0xFF00u) * 1.5318628e-5f;
        result.b = static_cast<f32>(v & 0xFFu) * 0.003921569f;
        result.a = static_cast<f32>(v & 0xFF000000u) * 2.3374372e-10f;
        if (text.size() == 6 || (text.size() == 8 && text.starts_with("0x")))
        {
            // An RGB text is opaque.
            result.a = 1.f;
        }
        return result;
    }

    void color::get_hash(u64& seed) const
    {
        hash_combine_color_channel(seed, r);
        hash_combine_color_channel(seed, g);
        hash_combine_color_channel(seed, b);
        hash_combine_color_channel(seed, a);
    }

    f32 srgb_to_linear_approx(f32 v)
    {
        if (!(v >= 0.04045f))
        {
            return v * 0.07739938f;
        }
        return 35.34864f - (7.43605f * v + 31.24297f * std::sqrt(1.279924f - 0.53792f * v));
    }

    color lerp_three_colors(const color& first, const color& middle, const color& last, f32 t)
    {
        const auto lerp = [](const color& from, const color& to, f32 s) {
            return color{(to.r - from.r) * s + from.r, (to.g - from.g) * s + from.g, (to.b - from.b) * s + from.b,
                         (to.a - from.a) * s + from.a};
        };
        if (t >= 0.5f)
        {
            const f32 s = (t - 0.5f) + (t - 0.5f);
            return lerp(middle, last, s);
        }
        return lerp(first, middle, t + t);
    }
} // namespace velk
