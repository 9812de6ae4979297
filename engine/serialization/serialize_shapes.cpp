#include "engine/serialization/serialize_shapes.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float2.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/serialization/serialize_float3x3.h"
#include "engine/serialization/serialize_int2.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        // The fields between begin_object and end_object under the key.
        template <typename Fields> void serialize_object_with(serializer& s, std::string_view key, Fields&& fields)
        {
            if (s.is_reading())
            {
                s.get_reader().begin_object(key);
                fields();
                s.get_reader().end_object();
            }
            else
            {
                s.get_writer().begin_object(key);
                fields();
                s.get_writer().end_object();
            }
        }

        // The same as an element object.
        template <typename Fields> void serialize_element_object_with(serializer& s, Fields&& fields)
        {
            if (s.is_reading())
            {
                s.get_reader().begin_element_object();
                fields();
                s.get_reader().end_element_object();
            }
            else
            {
                s.get_writer().begin_element_object();
                fields();
                s.get_writer().end_element_object();
            }
        }

        // right - left or bottom - top; it must fit 32 bits to be written.
        i32 get_extent(i32 low, i32 high)
        {
            const i64 extent = static_cast<i64>(high) - low;
            VELK_ASSERT(extent <= std::numeric_limits<i32>::max());
            return static_cast<i32>(std::min<i64>(extent, std::numeric_limits<i32>::max()));
        }

        void check_rotation(serializer& s, const transform& value)
        {
            if (s.is_reading() && !value.rotation.is_rotation())
            {
                s.get_reader().add_error("rotation is not a valid rotation matrix");
            }
        }

        void serialize_transform_fields(serializer& s, transform& value)
        {
            serialize_float3(s, "position", value.position);
            serialize_float3x3(s, "rotation", value.rotation);
        }
    } // namespace

    void serialize_rect(serializer& s, std::string_view key, rect& value)
    {
        int2 top_left{value.left, value.top};
        int2 size{get_extent(value.left, value.right), get_extent(value.top, value.bottom)};
        serialize_object_with(s, key, [&] {
            serialize_int2(s, "top_left", top_left);
            serialize_int2(s, "size", size);
        });
        if (!s.is_reading())
        {
            return;
        }
        // The data may come from anywhere: an impossible size is a data
        // error, not a broken invariant.
        const i64 right = static_cast<i64>(top_left.x) + size.x;
        const i64 bottom = static_cast<i64>(top_left.y) + size.y;
        constexpr i64 max_edge = std::numeric_limits<i32>::max();
        if (size.x < 0 || size.y < 0 || right > max_edge || bottom > max_edge)
        {
            s.get_reader().add_error(fmt::format("invalid rect. key={} top_left=[{}, {}] size=[{}, {}]", key,
                                                 top_left.x, top_left.y, size.x, size.y));
            return;
        }
        value = rect(top_left.x, top_left.y, static_cast<i32>(right), static_cast<i32>(bottom));
    }

    void serialize_sphere(serializer& s, std::string_view key, sphere& value)
    {
        serialize_object_with(s, key, [&] {
            serialize_float3(s, "center", value.center);
            serialize(s, "radius", value.radius);
        });
    }

    void serialize_capsule(serializer& s, std::string_view key, capsule& value)
    {
        serialize_object_with(s, key, [&] {
            serialize_object_with(s, "axis", [&] {
                serialize_float3(s, "origin", value.axis.origin);
                serialize_float3(s, "direction_with_magnitude", value.axis.direction_with_magnitude);
            });
            serialize(s, "radius", value.radius);
        });
    }

    void serialize_optional_capsule(serializer& s, std::string_view key, std::optional<capsule>& value)
    {
        detail::serialize_optional_using(s, key, value, &serialize_capsule);
    }

    void serialize_transform(serializer& s, std::string_view key, transform& value)
    {
        serialize_object_with(s, key, [&] { serialize_transform_fields(s, value); });
        check_rotation(s, value);
    }

    void serialize_transform_element(serializer& s, transform& value)
    {
        serialize_element_object_with(s, [&] { serialize_transform_fields(s, value); });
        check_rotation(s, value);
    }

    void serialize_element(serializer& s, circle& value)
    {
        serialize_element_object_with(s, [&] {
            serialize_float2(s, "center", value.center);
            serialize(s, "radius", value.radius);
        });
    }

    void serialize_circle_cluster(serializer& s, std::string_view key, circle_cluster& value)
    {
        serialize_object_with(s, key, [&] { serialize_vector(s, "circles", value.circles); });
    }
} // namespace velk
