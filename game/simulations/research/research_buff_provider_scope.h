#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // What a research subject's buff provider gives its buff to.
    enum class research_buff_provider_scope : u32
    {
        all_owned_units = 0,
        all_phase_lanes = 1,
        all_established_dominant_culture_gravity_wells = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(research_buff_provider_scope scope);
} // namespace velk
