#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/research/research_buff_provider.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::validation_error_list;

        std::string write_provider(research_buff_provider& provider)
        {
            json_string_writer writer;
            serialize(writer.get_serializer(), "provider", provider);
            return writer.get_string();
        }

        research_buff_provider read_provider(const std::string& text)
        {
            const bool report_unused_keys = false;
            json_string_reader reader(text, report_unused_keys);
            research_buff_provider provider;
            provider.tooltip_lines.resize(2);
            provider.extra_level_prerequisites.resize(1);
            serialize(reader.get_serializer(), "provider", provider);
            EXPECT_EQ(reader.get_reader().get_error_count(), 0u) << text;
            return provider;
        }

        research_buff_provider make_provider(research_buff_provider_scope scope, u64 extra_level_count)
        {
            research_buff_provider provider;
            provider.scope = scope;
            provider.extra_level_prerequisites.resize(extra_level_count);
            provider.action_data_source.set_id(resource_id("test_three_levels"));
            provider.buff.set_id(resource_id("test_fixed_one_buff"));
            return provider;
        }

        TEST(research_buff_provider_test, the_phase_lane_scope_writes_no_target_filter_and_empty_lists_are_left_out)
        {
            test_world world;
            research_buff_provider provider = make_provider(research_buff_provider_scope::all_phase_lanes, 0);
            const std::string text = write_provider(provider);
            EXPECT_EQ(text.find("all_owned_units_target_filter"), std::string::npos) << text;
            EXPECT_EQ(text.find("tooltip_lines"), std::string::npos) << text;
            EXPECT_EQ(text.find("extra_level_prerequisites"), std::string::npos) << text;
            EXPECT_NE(text.find("\"all_phase_lanes\""), std::string::npos) << text;

            // Reading a text without the lists empties them.
            const research_buff_provider read = read_provider(text);
            EXPECT_EQ(read.scope, research_buff_provider_scope::all_phase_lanes);
            EXPECT_TRUE(read.tooltip_lines.empty());
            EXPECT_TRUE(read.extra_level_prerequisites.empty());
            EXPECT_EQ(read.buff.get_id().get_text(), "test_fixed_one_buff");
            EXPECT_FALSE(read.tooltip_sub_header_label.has_id());

            // Its filter is never checked, whatever it holds.
            provider.all_owned_units_target_filter.ownerships = {target_ownership::enemy};
            provider.extra_level_prerequisites.resize(2);
            validation_error_list errors;
            validate(provider, errors, test_world_data::get().factories());
            EXPECT_TRUE(errors.errors.empty()) << errors.errors.front();
        }

        TEST(research_buff_provider_test, round_trips_the_owned_units_filter_and_the_level_prerequisites)
        {
            test_world world;
            research_buff_provider provider = make_provider(research_buff_provider_scope::all_owned_units, 2);
            provider.all_owned_units_target_filter.ownerships = {target_ownership::self};
            provider.extra_level_prerequisites[1].sets = {{"research_a", "research_b"}, {"research_c"}};
            provider.tooltip_lines.resize(1);
            const research_buff_provider read = read_provider(write_provider(provider));
            EXPECT_EQ(read.all_owned_units_target_filter.ownerships, provider.all_owned_units_target_filter.ownerships);
            EXPECT_EQ(read.extra_level_prerequisites, provider.extra_level_prerequisites);
            EXPECT_EQ(read.tooltip_lines.size(), 1u);
        }

        TEST(research_buff_provider_test, the_data_source_needs_one_level_more_than_the_extra_level_sets)
        {
            test_world world;
            struct level_case
            {
                u64 extra_level_count;
                std::vector<std::string> errors;
            };
            const level_case cases[] = {
                {2, {}},
                {1,
                 {"data_source.level_count (3) must be the same as extra_level_prerequisites.size+1 (2). "
                  "data_source=test_three_levels"}},
            };
            for (const level_case& each : cases)
            {
                research_buff_provider provider =
                    make_provider(research_buff_provider_scope::all_phase_lanes, each.extra_level_count);
                validation_error_list errors;
                validate(provider, errors, test_world_data::get().factories());
                EXPECT_EQ(errors.errors, each.errors);
            }
        }

        TEST(research_buff_provider_test, reports_a_wrong_filter_buff_or_data_source_and_goes_on)
        {
            test_world world;
            research_buff_provider provider = make_provider(research_buff_provider_scope::all_owned_units, 2);
            provider.all_owned_units_target_filter.ownerships = {target_ownership::self, target_ownership::ally};
            provider.buff.set_id(resource_id("test_buff"));
            validation_error_list errors;
            validate(provider, errors, test_world_data::get().factories());
            EXPECT_EQ(errors.errors, (std::vector<std::string>{"all_owned_units_target_filter must be exactly [self]",
                                                               "test_buff must have stacking_limit (fixed_one)"}));

            provider.all_owned_units_target_filter.ownerships = {target_ownership::self};
            provider.action_data_source.set_id(resource_id("missing_source"));
            errors.errors.clear();
            validate(provider, errors, test_world_data::get().factories());
            ASSERT_EQ(errors.errors.size(), 1u);
            EXPECT_EQ(
                errors.errors[0].rfind("action_data_source_definition with id 'missing_source' does not exist", 0), 0u)
                << errors.errors[0];
        }
    } // namespace
} // namespace velk
