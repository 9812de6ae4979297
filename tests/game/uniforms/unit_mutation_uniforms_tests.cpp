#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_file_bytes;
        using velk::testing::uniforms_test;

        std::vector<std::string> unit_mutation_names(const unit_mutation_uniforms& group)
        {
            std::vector<std::string> names;
            for (const unit_mutation_definition& each : group.mutations)
            {
                names.push_back(each.name.get_text());
            }
            return names;
        }

        TEST_F(uniforms_test, mutation_patches_append_or_overwrite_and_entries_take_their_defaults)
        {
            write("base", "unit_mutation", R"({"mutations": [
                {"name": "a", "is_positive": true, "localized_name": ":A"},
                {"name": "b", "is_positive": false, "localized_name": ":B", "description": "d",
                 "show_in_buff_tooltip": false}]})");
            write("mod_a", "unit_mutation", R"({"mutations": [{"name": "c", "is_positive": false,
                                                                "localized_name": ":C"}]})");
            setup("unit_mutation");
            const unit_mutation_uniforms& group = uniforms.unit_mutation;
            EXPECT_EQ(unit_mutation_names(group), (std::vector<std::string>{"a", "b", "c"}));
            EXPECT_TRUE(group.mutations[0].show_in_buff_tooltip);
            EXPECT_EQ(group.mutations[0].description, "");
            EXPECT_FALSE(group.mutations[1].show_in_buff_tooltip);
            EXPECT_EQ(group.mutations[1].description, "d");
            EXPECT_EQ(group.mutations[2].localized_name.get_id().get_text(), ":C");
            ASSERT_NE(group.find_mutation("b"), nullptr);
            EXPECT_EQ(group.find_mutation("b")->name.get_text(), "b");
            EXPECT_EQ(group.find_mutation("B"), nullptr);
            EXPECT_TRUE(contains_unit_mutation_named(group.mutations, "c"));
            EXPECT_FALSE(contains_unit_mutation_named(group.mutations, "c "));

            // The names in position order, "a" positive; the 21 empty
            // permission records weigh their positions.
            u32 checksum = 0;
            group.make_checksum(checksum);
            EXPECT_EQ(checksum, (97u + 1u) * 1u + 98u * 2u + 99u * 3u + 231u);

            write("mod_b", "unit_mutation", R"({"overwrite_mutations": true,
                "mutations": [{"name": "z", "is_positive": false, "localized_name": ":Z"}]})");
            setup("unit_mutation");
            EXPECT_EQ(unit_mutation_names(uniforms.unit_mutation), (std::vector<std::string>{"z"}));

            // A new load starts empty.
            write("base", "unit_mutation", "{}");
            write("mod_a", "unit_mutation", "{}");
            write("mod_b", "unit_mutation", "{}");
            setup("unit_mutation");
            EXPECT_TRUE(uniforms.unit_mutation.mutations.empty());
            uniforms.unit_mutation.make_checksum(checksum);
            EXPECT_EQ(checksum, 231u);
        }

        TEST_F(uniforms_test, mutation_names_are_checked_against_the_catalogue)
        {
            write("base", "unit_mutation", R"({"mutations": [
                {"name": "a", "is_positive": true, "localized_name": ":A"},
                {"name": "b", "is_positive": true, "localized_name": ":B"},
                {"name": "a", "is_positive": false, "localized_name": ":A2"}]})");
            setup("unit_mutation");
            uniforms_validation_params params(uniforms);
            uniforms.unit_mutation.validate(params);
            EXPECT_EQ(params.get_errors(),
                      (std::vector<std::string>{"duplicate mutation found : 'a'", "duplicate mutation found : 'a'"}));

            uniforms_validation_params names(uniforms);
            validate_uniform_mutation(names, uniforms.unit_mutation, "required_mutation", "b");
            validate_uniform_mutation(names, uniforms.unit_mutation, "required_mutation", "nowhere");
            validate_uniform_mutation(names, uniforms.unit_mutation, "mutation", "");
            EXPECT_EQ(names.get_errors(),
                      (std::vector<std::string>{"required_mutation's value 'nowhere' not found in uniform mutations.",
                                                "mutation's value '' not found in uniform mutations."}));
        }

        TEST_F(uniforms_test, the_game_mutation_file_names_the_unit_group_mutation)
        {
            write("base", "unit_mutation", read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/unit_mutation.uniforms"));
            setup("unit_mutation");
            uniforms_validation_params params(uniforms);
            uniforms.unit_mutation.validate(params);
            EXPECT_TRUE(params.get_errors().empty());
            EXPECT_NE(uniforms.unit_mutation.find_mutation("channeling_ability"), nullptr);
        }
    } // namespace
} // namespace velk
