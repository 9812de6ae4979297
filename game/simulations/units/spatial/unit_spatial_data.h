#pragma once

namespace velk
{
    class serializer;

    // Where a unit sits in its gravity well's spatial partition, valid once
    // the unit is in a well. Its cells come with the unit movement.
    struct unit_spatial_data
    {
        bool is_valid = false;
    };

    // The fields of the "spatial_data" object: "is_valid" (the cells come
    // with the unit movement).
    void serialize(serializer& s, unit_spatial_data& data);
} // namespace velk
