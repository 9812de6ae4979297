#pragma once

#include "engine/math/int2.h"
#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class validation_error_sink;

    // How the main view draws one pip group: the icon's place and size, the
    // supply that fills it, the underlay and the tiled pips brush with one
    // offset per tile.
    struct pip_group_definition
    {
        int2 icon_top_left_offset_from_center;
        int2 icon_size;
        i32 considered_full_supply_cost = 0;
        resource_ptr<brush> underlay_brush;
        resource_ptr<brush> pips_brush;
        std::vector<int2> pip_offsets;
    };

    // The record's checks, each an error of the uniforms record: a full
    // supply cost below 1, a pips brush without tiles (the brush's tile
    // count, resolved by the caller: none when it is not tiled; nothing
    // after it is checked) and a tile count other than the offset count.
    void validate_pip_group_definition(const pip_group_definition& record, std::optional<u32> pips_brush_tile_count,
                                       validation_error_sink& errors);
} // namespace velk
