#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "main_view". So far the one value the simulation's
    // wells read; the main view's own values come with its rendering.
    class main_view_uniforms final : public uniforms_without_values<false>
    {
      public:
        // "move_area_polygon_segment_count"; a missing key keeps 0.
        void serialize(serializer& s) override;

        // Points of each circle of a gravity well's move-area outline.
        u64 move_area_polygon_segment_count = 0;
    };
} // namespace velk
