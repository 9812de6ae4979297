#pragma once

#include "engine/math/transform.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"

#include <limits>

namespace velk
{
    // What the main view worked out for one unit in the render frame it last
    // updated it.
    struct main_view_visible_item_data
    {
        static constexpr u32 no_frame = std::numeric_limits<u32>::max();

        // The render frame the fields below belong to.
        u32 _update_frame = no_frame;
        double3 _smooth_position;
        // The mesh transform is worked out only while the mesh is visible.
        bool _is_mesh_visible = false;
        transform _mesh_transform;
    };
} // namespace velk
