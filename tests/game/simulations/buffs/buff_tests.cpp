#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/simulations/buffs/buff.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(buff_test, names_itself_with_its_status_definition_and_id)
    {
        buff_definition definition{resource_id("buff_shield"), {}};
        buff shield{definition};
        shield.set_id(entity_id(3));
        EXPECT_EQ(shield.to_string(), "<buff(pending : buff_shield)[3]>");
    }

    TEST(buff_test, time_action_counters_travel_as_an_array_of_exactly_three)
    {
        time_action_execution_state state{{1, -2, 3}};
        json_string_writer writer;
        serialize_time_action_execution_state(writer.get_serializer(), state);
        const std::string text = writer.get_string();
        EXPECT_EQ(text, "{\n    \"time_action_execution_interval_count\": [1, -2, 3]\n}");

        const bool report_unused_keys = true;
        json_string_reader reader(text, report_unused_keys);
        time_action_execution_state read;
        serialize_time_action_execution_state(reader.get_serializer(), read);
        EXPECT_EQ(read._time_action_execution_interval_count, state._time_action_execution_interval_count);

        json_string_reader short_array("{\"time_action_execution_interval_count\": [1, 2]}", report_unused_keys);
        serialize_time_action_execution_state(short_array.get_serializer(), read);
        EXPECT_EQ(short_array.get_reader().get_errors()[0],
                  "static array size mismatch. key=time_action_execution_interval_count expected_size=3 actual_size=2");
    }
} // namespace velk
