#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // The antimatter part of a unit definition: the unit's antimatter pool.
    // So far its size and restore rate; the research prerequisites come with
    // the unit components.
    struct unit_antimatter_definition
    {
        f32 max_antimatter = 0.f;
        // Per second.
        f32 antimatter_restore_rate = 0.f;
    };

    // "max_antimatter" and "antimatter_restore_rate", each 0 when absent.
    void serialize(serializer& s, unit_antimatter_definition& definition);
} // namespace velk
