#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    // A colour as four channels, nominally in [0, 1]; values outside stay as
    // they are (only the hex text clamps).
    struct color
    {
        f32 r = 0.f;
        f32 g = 0.f;
        f32 b = 0.f;
        f32 a = 0.f;

        // Eight lowercase hex digits, alpha first: "aarrggbb". Each channel
        // is clamped to [0, 1] and rounded half to even.
        std::string to_hex_string() const;

        // Parses "[#]aarrggbb" or "[#]rrggbb", with an optional "0x" after
        // the '#'. A six-digit text (or "0x" and six digits) is opaque.
        static std::optional<color> parse_hex_string(std::string_view text);

        // Mixes the four channels into the seed, for hashed containers; +0
        // and -0 hash alike.
        void get_hash(u64& seed) const;

        friend bool operator==(const color&, const color&) = default;
    };

    // An approximation of the sRGB decoding curve.
    f32 srgb_to_linear_approx(f32 v);

    // first at t = 0, middle at t = 0.5, last at t = 1, linear in between;
    // t is not clamped.
    color lerp_three_colors(const color& first, const color& middle, const color& last, f32 t);
} // namespace velk
