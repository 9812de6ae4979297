#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/flight_patterns/flight_pattern_condition.h"
#include "game/simulations/flight_patterns/flight_pattern_condition_definition.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/movement/unit_move_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // Seconds of a tick count, as the figures' minimum times are kept.
        f64 unit_move_flight_pattern_seconds(simulation_tick tick)
        {
            return static_cast<f64>(tick.raw_value()) * 10.0 * 0.001;
        }
    } // namespace

    void unit_move::start_flight_pattern_segments(simulation& simulation)
    {
        unit& mover = get_unit();
        if (_segments.empty() || _segments.is_first_segment_locked_now(mover))
        {
            return;
        }
        const velk::destination destination = _segments.first_segment().get_calculated_destination();
        if (destination.target == nullptr)
        {
            return;
        }
        random_stream stream;
        stream.seed(make_random_seed(mover));
        const flight_pattern_definition* pattern = choose_flight_pattern(simulation, stream, destination);
        if (pattern == nullptr || pattern->segments.empty())
        {
            return;
        }
        for (const flight_pattern_movement& movement : pattern->segments)
        {
            unit_move_segment segment = make_started_segment(simulation, unit_move_segment_type::do_flight_pattern);
            segment.context = unit_move_segment_context::flight_pattern;
            segment.destination = destination;
            segment.flight_pattern = {movement.forward, movement.up, movement.linear_direction, movement.stop_at_goal,
                                      movement.move_limits_scalars};
            segment.move_limits_scalars = movement.move_limits_scalars;
            _flight_pattern_segments.insert_last(simulation, mover, std::move(segment));
        }
    }

    const flight_pattern_definition* unit_move::choose_flight_pattern(simulation& simulation, random_stream& stream,
                                                                      const velk::destination& destination)
    {
        const unit_move_definition* move = get_unit().get_definition()->move.get();
        if (move == nullptr || move->flight_pattern_conditions.empty())
        {
            return nullptr;
        }
        const std::vector<flight_pattern_condition_definition>& conditions = move->flight_pattern_conditions;
        const auto mirror =
            std::find_if(conditions.begin(), conditions.end(), [](const flight_pattern_condition_definition& each) {
                return each.type == flight_pattern_condition_type::mirror;
            });
        if (mirror != conditions.end())
        {
            if (const flight_pattern_definition* found =
                    try_flight_pattern_condition(simulation, stream, destination, *mirror))
            {
                return found;
            }
        }
        const flight_pattern_condition_definition& drawn = stream.pick(conditions);
        return try_flight_pattern_condition(simulation, stream, destination, drawn);
    }

    const flight_pattern_definition* unit_move::try_flight_pattern_condition(
        simulation& simulation, random_stream& stream, const velk::destination& destination,
        const flight_pattern_condition_definition& condition)
    {
        const u32 type = static_cast<u32>(condition.type);
        if (type >= last_flight_pattern_condition_type_ticks.size())
        {
            VELK_ASSERT(false);
            return nullptr;
        }
        const simulation_tick last = last_flight_pattern_condition_type_ticks[type];
        if (last.has_value() &&
            !(unit_move_flight_pattern_seconds(simulation.get_current_tick()) - unit_move_flight_pattern_seconds(last) >
              condition.minimum_time_between_flight_patterns))
        {
            return nullptr;
        }
        if (!flight_pattern_condition::is_satisfied(condition, simulation, get_unit(), destination))
        {
            return nullptr;
        }
        const flight_pattern_definition* pattern = flight_pattern_condition::pick_random(condition, stream);
        if (pattern == nullptr)
        {
            return nullptr;
        }
        last_flight_pattern_condition_type_ticks[type] = simulation.get_current_tick();
        return pattern;
    }
} // namespace velk
