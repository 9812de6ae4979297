#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class serializer;

    // When a flight pattern condition applies.
    enum class flight_pattern_condition_type : u32
    {
        // The destination lies behind the unit.
        mirror = 0,
        // The unit was damaged within the last few seconds.
        taking_fire = 1,
        count = 2,
    };

    // The type's name; the count asserts and gives "???", anything beyond it
    // gives "".
    std::string_view flight_pattern_condition_type_to_string(flight_pattern_condition_type type);

    inline std::string_view to_string(flight_pattern_condition_type type)
    {
        return flight_pattern_condition_type_to_string(type);
    }

    // The type under the key by name.
    void serialize_flight_pattern_condition_type(serializer& s, std::string_view key,
                                                 flight_pattern_condition_type& type);
} // namespace velk
