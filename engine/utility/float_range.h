#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    class json_schema_property;
    class serializer;
    struct to_string_params;

    // A closed range of floats. Files hold it as the array [min, max]; a
    // range read with its ends reversed is reported and collapses to its
    // maximum.
    struct float_range
    {
        f32 min_value = 0.f;
        f32 max_value = 0.f;

        float_range() = default;
        // Asserts that the ends are in order (a NaN end fails too).
        float_range(f32 min, f32 max);

        friend bool operator==(const float_range&, const float_range&) = default;

        // The single number when the ends are equal, else "min : max".
        std::string to_string(const to_string_params& options) const;
        std::string to_string() const;

        // The range as a two-number array under the key.
        void serialize(serializer& s, std::string_view key);
        // The same as an element of the enclosing array.
        void serialize_as_array(serializer& s);
        // The range as the object {"min_value", "max_value"} under the key,
        // the form the uniforms groups use; reversed ends read are reported
        // and collapse to the maximum as in the array form.
        void serialize_as_object(serializer& s, std::string_view key);

        // An array of exactly two numbers.
        static json_schema_property make_json_schema();
    };

    // The keyed and element forms for the generic serialize helpers.
    void serialize(serializer& s, std::string_view key, float_range& range);
    void serialize_element(serializer& s, float_range& range);

    // Whether the range is there goes through the serializer's presence
    // flag; a present range is then read or written as above.
    void serialize_optional_float_range(serializer& s, std::string_view key, std::optional<float_range>& range);

    u32 make_checksum(const float_range& range);

    // A closed range of 32-bit integers, held like a float range.
    struct int_range
    {
        i32 min_value = 0;
        i32 max_value = 0;

        friend bool operator==(const int_range&, const int_range&) = default;

        // The single number when the ends are equal, else "min : max".
        std::string to_string() const;

        void serialize(serializer& s, std::string_view key);

        // An array of exactly two integers.
        static json_schema_property make_json_schema();
    };

    void serialize(serializer& s, std::string_view key, int_range& range);

    u32 make_checksum(const int_range& range);
} // namespace velk
