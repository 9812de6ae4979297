#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/flight_patterns/flight_pattern_condition_definition.h"

#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;

    // The "move" part of a unit definition: how close it follows what it
    // follows, and the flight patterns it may fly near its destination.
    struct unit_move_definition
    {
        f32 follow_distance = 0.f;
        std::vector<flight_pattern_condition_definition> flight_pattern_conditions;
    };

    // "follow_distance" and "flight_pattern_conditions".
    void serialize(serializer& s, unit_move_definition& move);
    // One condition: its type, the ordered sum of its patterns (F(weight) +
    // the id's text checksum), F of its minimum time and of its distance.
    u32 make_checksum(const flight_pattern_condition_definition& condition);
    // F(follow_distance) + the ordered sum of the conditions' checksums.
    u32 make_checksum(const unit_move_definition& move);
    json_schema_property make_json_schema_unit_move_definition();
    // "follow_distance" at least 0; every flight pattern exists and weighs
    // more than 0 ("flight_pattern.weight").
    void validate_unit_move_definition(const unit_move_definition& move, validation_error_sink& errors);
} // namespace velk
