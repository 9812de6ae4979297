#pragma once

#include "engine/random/weight_vector.h"
#include "engine/resources/resource_ptr.h"
#include "game/simulations/flight_patterns/flight_pattern_condition_type.h"

#include <optional>

namespace velk
{
    class serializer;
    class flight_pattern_definition;

    // When a unit may fly a flight pattern, and which patterns it then picks
    // from, by weight. Units carry a list of these in their move definition.
    struct flight_pattern_condition_definition
    {
        flight_pattern_condition_type type = flight_pattern_condition_type::mirror;
        // The total weight is set after reading, as the sum of the weights.
        weight_vector<resource_ptr<flight_pattern_definition>> flight_patterns;
        f64 minimum_time_between_flight_patterns = 0.0;
        f32 minimum_distance_to_destination = 0.f;
    };

    // "flight_patterns" is an array of {"weight", "flight_pattern"} objects,
    // present only when not empty.
    void serialize(serializer& s, flight_pattern_condition_definition& condition);
} // namespace velk
