#include "game/simulations/units/movement/unit_move_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/flight_patterns/flight_pattern_condition.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer& s, unit_move_definition& move)
    {
        serialize(s, "follow_distance", move.follow_distance);
        serialize_vector(s, "flight_pattern_conditions", move.flight_pattern_conditions);
    }

    u32 make_checksum(const flight_pattern_condition_definition& condition)
    {
        return static_cast<u32>(condition.type) +
               make_list_checksum(condition.flight_patterns._weight_items,
                                  [](const weight_item<resource_ptr<flight_pattern_definition>>& item) {
                                      return fletcher32_of(item.weight) +
                                             make_text_checksum(item.item.get_id().get_text());
                                  }) +
               fletcher32_of(condition.minimum_time_between_flight_patterns) +
               fletcher32_of(condition.minimum_distance_to_destination);
    }

    u32 make_checksum(const unit_move_definition& move)
    {
        return fletcher32_of(move.follow_distance) +
               make_list_checksum(
                   move.flight_pattern_conditions,
                   [](const flight_pattern_condition_definition& condition) { return make_checksum(condition); });
    }

    json_schema_property make_json_schema_unit_move_definition()
    {
        json_schema_object object;
        object.add_property_with_description_and_required(
            "follow_distance", json_schema_property::from_type(json_schema_type::number), "", true);
        object.add_property("flight_pattern_conditions",
                            json_schema_property::from_items(
                                json_schema_items::from_property(flight_pattern_condition::make_json_schema())));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_unit_move_definition(const unit_move_definition& move, validation_error_sink& errors)
    {
        check_non_negative(errors, "follow_distance", move.follow_distance);
        for (const flight_pattern_condition_definition& condition : move.flight_pattern_conditions)
        {
            for (const weight_item<resource_ptr<flight_pattern_definition>>& item :
                 condition.flight_patterns._weight_items)
            {
                check_definition_id<flight_pattern_definition>(errors, item.item.get_id());
                check_greater_than_zero(errors, "flight_pattern.weight", item.weight);
            }
        }
    }
} // namespace velk
