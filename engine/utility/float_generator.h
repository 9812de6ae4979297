#pragma once

#include "engine/math/easing_function.h"
#include "engine/math/float2.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class serializer;
    struct random_stream;

    enum class float_generator_kind : u32
    {
        constant = 0,
        random = 1,
        ease = 2,
        count = 3,
    };

    // "constant", "random", "ease"; the count asserts and names itself
    // "???", other values have the empty name.
    std::string_view float_generator_kind_to_string(float_generator_kind kind);

    inline std::string_view to_string(float_generator_kind kind)
    {
        return float_generator_kind_to_string(kind);
    }

    // The kind by name under the key. An unknown name is a reader error and
    // leaves the kind as it was.
    void serialize_float_generator_kind(serializer& s, std::string_view key, float_generator_kind& kind);

    // A value that definition files give as a constant, a random draw from a
    // range or an eased value between two ends.
    struct float_generator
    {
        float_generator_kind kind = float_generator_kind::constant;
        // The constant is its minimum; the random draw uses both ends.
        float_range range;
        ::velk::easing_function easing_function = ::velk::easing_function::linear;
        // From (x) and to (y) of the eased value.
        float2 easing_values;

        friend bool operator==(const float_generator&, const float_generator&) = default;

        // An object under the key: "type", "range" and, for the eased kind
        // only, "easing_function" and "easing_values".
        void serialize(serializer& s, std::string_view key);

        // The value at t (a time fraction, used by the eased kind). A random
        // generator draws once from the stream, unless its range holds a
        // single value.
        static f32 generate(const float_generator& generator, random_stream& stream, f32 t);
    };

    // The generator's members inside its object.
    void serialize(serializer& s, float_generator& generator);
} // namespace velk
