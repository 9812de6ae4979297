#pragma once

#include "engine/math/float3.h"
#include "game/simulations/core/double3.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class json_schema_property;
    class random_stream;
    class simulation;
    class unit;
    struct destination;
    class flight_pattern_definition;
    struct flight_pattern_condition_definition;

    // What a condition reads of the unit, its destination and the
    // simulation. The unit movement fills it from the unit and the
    // destination when it considers starting a flight pattern.
    struct flight_pattern_condition_inputs
    {
        // The unit's distance to the destination: to the point, or the centre
        // distance less both radii for a unit target.
        f32 distance_to_destination = 0.f;
        double3 unit_position;
        float3 unit_forward;
        double3 destination_position;
        bool has_health = false;
        // No value when the unit was never damaged.
        simulation_tick last_damage_tick;
        simulation_tick current_tick;
    };

    namespace flight_pattern_condition
    {
        // Whether the condition holds: the unit must be farther than the
        // condition's minimum distance; "mirror" then asks for the
        // destination to lie more than 135 degrees off the unit's forward
        // vector, "taking_fire" for damage within the last 5 seconds.
        bool is_satisfied(const flight_pattern_condition_definition& condition,
                          const flight_pattern_condition_inputs& inputs);
        // The same with the inputs read from the unit, its destination and
        // the simulation's current tick.
        bool is_satisfied(const flight_pattern_condition_definition& condition, const simulation& simulation,
                          const unit& of, const destination& to);

        // One flight pattern of the condition picked by weight with one draw
        // of the stream; none when the condition has none.
        flight_pattern_definition* pick_random(const flight_pattern_condition_definition& condition,
                                               random_stream& stream);

        // The object of one condition, for the schemas of the files that
        // list conditions.
        json_schema_property make_json_schema();
    } // namespace flight_pattern_condition
} // namespace velk
