#include "game/simulations/flight_patterns/flight_pattern_condition.h"

#include "engine/random/random_stream.h"
#include "engine/serialization/json/json_schema.h"
#include "game/simulations/flight_patterns/flight_pattern_condition_definition.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>
#include <cmath>

namespace velk::flight_pattern_condition
{
    namespace
    {
        constexpr f32 mirror_minimum_angle = 2.3561947f;
        constexpr f64 taking_fire_seconds = 5.0;
        constexpr f64 milliseconds_per_tick = 10.0;

        bool is_destination_behind(const flight_pattern_condition_inputs& inputs)
        {
            const float3 direction = (inputs.destination_position - inputs.unit_position).to_float3();
            const f32 direction_length = length(direction);
            f32 angle = 0.f;
            if (direction_length > 1e-6f)
            {
                const float3 normalized = direction / direction_length;
                angle = std::acos(std::clamp(dot(normalized, inputs.unit_forward), -1.f, 1.f));
            }
            return angle > mirror_minimum_angle;
        }

        bool is_taking_fire(const flight_pattern_condition_inputs& inputs)
        {
            if (!inputs.has_health || !inputs.last_damage_tick.has_value() || !inputs.current_tick.has_value())
            {
                return false;
            }
            const u32 last = inputs.last_damage_tick.raw_value();
            const u32 current = inputs.current_tick.raw_value();
            const f64 elapsed_seconds =
                static_cast<f64>(current >= last ? current - last : 0u) * milliseconds_per_tick / 1000.0;
            return elapsed_seconds < taking_fire_seconds;
        }
    } // namespace

    bool is_satisfied(const flight_pattern_condition_definition& condition,
                      const flight_pattern_condition_inputs& inputs)
    {
        if (!(inputs.distance_to_destination > condition.minimum_distance_to_destination))
        {
            return false;
        }
        switch (condition.type)
        {
        case flight_pattern_condition_type::mirror:
            return is_destination_behind(inputs);
        case flight_pattern_condition_type::taking_fire:
            return is_taking_fire(inputs);
        default:
            return false;
        }
    }

    bool is_satisfied(const flight_pattern_condition_definition& condition, const simulation& simulation,
                      const unit& of, const destination& to)
    {
        flight_pattern_condition_inputs inputs;
        inputs.distance_to_destination = get_distance_to_destination(of, to);
        inputs.unit_position = of.get_position();
        inputs.unit_forward = of.get_transform().basis.r2;
        inputs.destination_position = to.get_position();
        inputs.has_health = of.get_definition()->health != nullptr;
        // Units keep no tick of their last damage yet: "taking_fire" waits
        // for the damage record.
        inputs.current_tick = simulation.get_current_tick();
        return is_satisfied(condition, inputs);
    }

    flight_pattern_definition* pick_random(const flight_pattern_condition_definition& condition, random_stream& stream)
    {
        const auto& patterns = condition.flight_patterns;
        if (patterns._weight_items.empty())
        {
            return nullptr;
        }
        if (!(patterns._total_weight.value_or(0.f) > 0.f))
        {
            // Weights come from data: a total that is not positive takes the
            // same draw (r = 0, which no running sum exceeds) and so the last
            // pattern, without stopping on an assertion.
            stream.next_float(0.f, 0.f);
            return patterns._weight_items.back().item.get();
        }
        return patterns.pick_random(stream).get();
    }

    json_schema_property make_json_schema()
    {
        json_schema_object weighted_pattern;
        weighted_pattern.add_property_with_description_and_required(
            "weight", json_schema_property::from_type(json_schema_type::number), "", true);
        weighted_pattern.add_property_with_description_and_required(
            "flight_pattern", json_schema_property::from_type(json_schema_type::string), "", true);

        std::vector<std::string> type_names;
        for (u32 type = 0; type < static_cast<u32>(flight_pattern_condition_type::count); ++type)
        {
            type_names.emplace_back(flight_pattern_condition_type_to_string(flight_pattern_condition_type(type)));
        }

        json_schema_object condition;
        condition.add_property_with_description_and_required(
            "type", json_schema_property::from_enum_values(std::move(type_names)), "", true);
        condition.add_property("flight_patterns", json_schema_property::from_items(json_schema_items::from_property(
                                                      json_schema_property::from_object(std::move(weighted_pattern)))));
        condition.add_property_with_description_and_required("minimum_time_between_flight_patterns",
                                                             json_schema_property::from_type(json_schema_type::number),
                                                             "", true);
        condition.add_property_with_description_and_required(
            "minimum_distance_to_destination", json_schema_property::from_type(json_schema_type::number), "", true);
        return json_schema_property::from_object(std::move(condition));
    }
} // namespace velk::flight_pattern_condition
