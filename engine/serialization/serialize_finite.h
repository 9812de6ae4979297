#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;

    // Numbers that other machines send and that the receiver computes with:
    // an infinity or NaN read is a reader error ("non-finite value. key={}")
    // and the value becomes 0, so that it never reaches a conversion or a
    // comparison. Writing is that of the plain value.
    void serialize_finite(serializer& s, std::string_view key, f32& value);
    void serialize_finite(serializer& s, std::string_view key, f64& value);

    // A float3 (serialize_float3's form) whose components must be finite.
    void serialize_finite_float3(serializer& s, std::string_view key, float3& value);

    // An optional float (a presence flag, then the value) that must be finite
    // when present.
    void serialize_optional_finite(serializer& s, std::string_view key, std::optional<f32>& value);

    // After a value was read by some other form: a non-finite one is reported
    // under the key and becomes 0. Nothing happens while writing.
    void check_finite_after_read(serializer& s, std::string_view key, f32& value);
    void check_finite_after_read(serializer& s, std::string_view key, f64& value);
} // namespace velk
