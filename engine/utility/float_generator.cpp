#include "engine/utility/float_generator.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float2.h"
#include "engine/utility/assert.h"

namespace velk
{
    std::string_view float_generator_kind_to_string(float_generator_kind kind)
    {
        switch (kind)
        {
        case float_generator_kind::constant:
            return "constant";
        case float_generator_kind::random:
            return "random";
        case float_generator_kind::ease:
            return "ease";
        case float_generator_kind::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    void serialize_float_generator_kind(serializer& s, std::string_view key, float_generator_kind& kind)
    {
        serialize_enum_by_name(s, key, kind);
    }

    void serialize(serializer& s, float_generator& generator)
    {
        serialize_float_generator_kind(s, "type", generator.kind);
        generator.range.serialize(s, "range");
        if (generator.kind == float_generator_kind::ease)
        {
            serialize_enum_by_name(s, "easing_function", generator.easing_function);
            serialize_float2(s, "easing_values", generator.easing_values);
        }
    }

    void float_generator::serialize(serializer& s, std::string_view key)
    {
        serialize_object(s, key, *this);
    }

    f32 float_generator::generate(const float_generator& generator, random_stream& stream, f32 t)
    {
        switch (generator.kind)
        {
        case float_generator_kind::constant:
            return generator.range.min_value;
        case float_generator_kind::random:
            if (!(generator.range.min_value < generator.range.max_value))
            {
                return generator.range.min_value;
            }
            return stream.next_float(generator.range.min_value, generator.range.max_value);
        case float_generator_kind::ease: {
            const f32 from = generator.easing_values.x;
            const f32 to = generator.easing_values.y;
            return (to - from) * evaluate_easing_function(generator.easing_function, t) + from;
        }
        case float_generator_kind::count:
            VELK_ASSERT(false);
            return 0.f;
        }
        return 0.f;
    }
} // namespace velk
