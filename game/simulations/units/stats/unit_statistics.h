#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // What a unit has done in its life.
    struct unit_statistics
    {
        u32 kills = 0;
    };

    // The fields of the "statistics" object: "kills".
    void serialize(serializer& s, unit_statistics& statistics);
} // namespace velk
