#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    struct unit_move_segment_id_tag;

    // A move segment's id, unique within its unit's move; the physics goal
    // keeps the id of the segment that owns it.
    using unit_move_segment_id = named_integral<u32, unit_move_segment_id_tag>;
} // namespace velk
