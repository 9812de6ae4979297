#pragma once

#include "engine/math/capsule.h"
#include "engine/math/circle_cluster.h"
#include "engine/math/rect.h"
#include "engine/math/sphere.h"
#include "engine/math/transform.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;

    // A rect as an object: "top_left" [left, top] and "size" [width, height],
    // each on one line. A size that is negative or that puts an edge beyond
    // 32 bits is a reader error, and the rect keeps its previous edges.
    void serialize_rect(serializer& s, std::string_view key, rect& value);

    // An object: "center" [x, y, z], "radius".
    void serialize_sphere(serializer& s, std::string_view key, sphere& value);

    // An object: "axis" {"origin", "direction_with_magnitude"}, "radius".
    void serialize_capsule(serializer& s, std::string_view key, capsule& value);

    // A presence flag, then the capsule; an absent key empties the optional.
    void serialize_optional_capsule(serializer& s, std::string_view key, std::optional<capsule>& value);

    // An object: "position" [x, y, z], "rotation" (nine floats). After
    // reading, a rotation that is not a rotation matrix adds "rotation is not
    // a valid rotation matrix".
    void serialize_transform(serializer& s, std::string_view key, transform& value);
    void serialize_transform_element(serializer& s, transform& value);

    // A circle as an element object: "center" [x, y], "radius".
    void serialize_element(serializer& s, circle& value);

    // An object: "circles", a vector of circles with no maximum.
    void serialize_circle_cluster(serializer& s, std::string_view key, circle_cluster& value);
} // namespace velk
