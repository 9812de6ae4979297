#include "game/uniforms/main_view_uniforms.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void main_view_uniforms::serialize(serializer& s)
    {
        serialize_with_default(s, "move_area_polygon_segment_count", move_area_polygon_segment_count, u64{0});
    }
} // namespace velk
