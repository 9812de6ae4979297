#pragma once

#include "engine/math/float3x3.h"
#include "engine/utility/integer_types.h"
#include "game/game_client/rendering/main_view/main_view_visible_item_data.h"
#include "game/simulations/core/double3.h"

namespace velk
{
    class serializer;
    class unit;

    // What the renderer keeps on a unit between frames.
    class unit_rendering_data
    {
      public:
        explicit unit_rendering_data(const unit& this_unit) : _this_unit(&this_unit) {}

        unit_rendering_data(const unit_rendering_data&) = delete;
        unit_rendering_data& operator=(const unit_rendering_data&) = delete;

        // The smoothed position drawn in the given render frame when the main
        // view updated the unit in it, else the unit's current position.
        double3 get_position_at_tick(u32 frame) const;

        // The mesh's basis in the given render frame when the main view
        // updated the unit in it with its mesh visible, else the unit's
        // current basis.
        float3x3 get_orientation_at_tick(u32 frame) const;

        // Whether the given render frame has a basis of its own.
        bool has_orientation_at_tick(u32 frame) const
        {
            return _visible_item_data._update_frame == frame && _visible_item_data._is_mesh_visible;
        }

        const main_view_visible_item_data& get_visible_item_data() const { return _visible_item_data; }
        main_view_visible_item_data& get_visible_item_data() { return _visible_item_data; }

      private:
        const unit* _this_unit;
        main_view_visible_item_data _visible_item_data;
    };

    // The fields of the "rendering_data" object: "effects" come with the unit
    // rendering, nothing is stored yet.
    inline void serialize(serializer&, unit_rendering_data&) {}
} // namespace velk
