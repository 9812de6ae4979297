#pragma once

namespace velk
{
    // Where a unit sits in its gravity well's spatial partition, valid once
    // the unit is in a well. Its cells come with the unit movement.
    struct unit_spatial_data
    {
        bool is_valid = false;
    };
} // namespace velk
