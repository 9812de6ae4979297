#include "engine/utility/float_range.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/strings/to_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"

#include <fmt/format.h>

namespace velk
{
    float_range::float_range(f32 min, f32 max) : min_value(min), max_value(max)
    {
        VELK_ASSERT(max_value >= min_value);
    }

    std::string float_range::to_string(const to_string_params& options) const
    {
        if (!(min_value < max_value) && !(min_value > max_value))
        {
            return float_to_string(min_value, options);
        }
        return fmt::format("{} : {}", float_to_string(min_value, options), float_to_string(max_value, options));
    }

    std::string float_range::to_string() const
    {
        return to_string(to_string_params{});
    }

    namespace
    {
        // The two ends as an array on one line, under the key or, without a
        // key, as an element of the enclosing array. True when a read left the
        // ends reversed.
        template <typename Range> bool serialize_ends(serializer& s, std::optional<std::string_view> key, Range& range)
        {
            if (key)
            {
                begin_fixed_size_array(s, *key, 2, true);
            }
            else
            {
                begin_fixed_size_array_element(s, 2, true);
            }
            serialize_element(s, range.min_value);
            serialize_element(s, range.max_value);
            if (key)
            {
                end_array(s);
            }
            else
            {
                end_array_element(s);
            }
            return s.is_reading() && range.max_value < range.min_value;
        }
    } // namespace

    void float_range::serialize(serializer& s, std::string_view key)
    {
        if (serialize_ends(s, key, *this))
        {
            s.get_reader().add_error(
                fmt::format("float_range '{}': '{}' requires min_value <= max_value", key, to_string()));
            min_value = max_value;
        }
    }

    void float_range::serialize_as_array(serializer& s)
    {
        if (serialize_ends(s, std::nullopt, *this))
        {
            s.get_reader().add_error(fmt::format("float_range '{}' requires min_value <= max_value", to_string()));
            min_value = max_value;
        }
    }

    void float_range::serialize_as_object(serializer& s, std::string_view key)
    {
        begin_object(s, key);
        velk::serialize(s, "min_value", min_value);
        velk::serialize(s, "max_value", max_value);
        end_object(s);
        if (s.is_reading() && max_value < min_value)
        {
            s.get_reader().add_error(
                fmt::format("float_range '{}': '{}' requires min_value <= max_value", key, to_string()));
            min_value = max_value;
        }
    }

    json_schema_property float_range::make_json_schema()
    {
        json_schema_items items =
            json_schema_items::from_property(json_schema_property::from_type(json_schema_type::number));
        items.set_min_items(2);
        items.set_max_items(2);
        return json_schema_property::from_items(std::move(items));
    }

    void serialize(serializer& s, std::string_view key, float_range& range)
    {
        range.serialize(s, key);
    }

    void serialize_element(serializer& s, float_range& range)
    {
        range.serialize_as_array(s);
    }

    void serialize_optional_float_range(serializer& s, std::string_view key, std::optional<float_range>& range)
    {
        serialize_optional(s, key, range);
    }

    u32 make_checksum(const float_range& range)
    {
        return fletcher32_pair(range.min_value, range.max_value);
    }

    std::string int_range::to_string() const
    {
        if (min_value == max_value)
        {
            return fmt::format("{}", min_value);
        }
        return fmt::format("{} : {}", min_value, max_value);
    }

    void int_range::serialize(serializer& s, std::string_view key)
    {
        if (serialize_ends(s, key, *this))
        {
            s.get_reader().add_error(fmt::format("int_range '{}' requires min_value <= max_value", key));
            min_value = max_value;
        }
    }

    json_schema_property int_range::make_json_schema()
    {
        return json_schema_property::from_items(json_schema_items::make_int2());
    }

    void serialize(serializer& s, std::string_view key, int_range& range)
    {
        range.serialize(s, key);
    }

    u32 make_checksum(const int_range& range)
    {
        return fletcher32_pair(range.min_value, range.max_value);
    }
} // namespace velk
