#include "game/simulations/flight_patterns/flight_pattern_condition_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"

namespace velk
{
    namespace
    {
        using flight_pattern_item = weight_item<resource_ptr<flight_pattern_definition>>;
    } // namespace

    void serialize(serializer& s, flight_pattern_item& item)
    {
        serialize(s, "weight", item.weight);
        serialize_resource_ptr(s, "flight_pattern", item.item);
    }

    void serialize(serializer& s, flight_pattern_condition_definition& condition)
    {
        serialize_flight_pattern_condition_type(s, "type", condition.type);
        std::vector<flight_pattern_item>& items = condition.flight_patterns._weight_items;
        bool has_flight_patterns = !items.empty();
        if (s.is_reading())
        {
            s.get_reader().read_presence("flight_patterns", has_flight_patterns);
            if (has_flight_patterns)
            {
                serialize_vector(s, "flight_patterns", items);
            }
            else
            {
                items.clear();
            }
            f32 total_weight = 0.f;
            for (const flight_pattern_item& item : items)
            {
                total_weight += item.weight;
            }
            condition.flight_patterns._total_weight = total_weight;
        }
        else
        {
            s.get_writer().write_presence("flight_patterns", has_flight_patterns);
            if (has_flight_patterns)
            {
                serialize_vector(s, "flight_patterns", items);
            }
        }
        serialize(s, "minimum_time_between_flight_patterns", condition.minimum_time_between_flight_patterns);
        serialize(s, "minimum_distance_to_destination", condition.minimum_distance_to_destination);
        VELK_ASSERT(condition.type != flight_pattern_condition_type::count);
    }
} // namespace velk
