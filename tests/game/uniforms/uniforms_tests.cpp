#include "engine/serialization/json/json_string_reader.h"
#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::make_unit_tags_file;
        using velk::testing::uniforms_test;
    } // namespace

    TEST_F(uniforms_test, a_patch_appends_until_the_list_is_full_and_reports_each_dropped_entry_once)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 18));
        write("mod_a", "unit_tag", make_unit_tags_file("mod_", 3));

        handler_recorder recorder;
        setup("unit_tag");

        std::vector<std::string> expected;
        for (int i = 0; i < 18; ++i)
        {
            expected.push_back("base_" + std::to_string(i));
        }
        expected.push_back("mod_0");
        expected.push_back("mod_1");
        EXPECT_EQ(unit_tag_names(), expected);
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{"No available space to merge uniform values : unit_tags [" +
                                           path("base", "unit_tag") + ", " + path("mod_a", "unit_tag") + "]"});
    }

    TEST_F(uniforms_test, an_overwriting_patch_replaces_the_list)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 18));
        write("mod_a", "unit_tag", make_unit_tags_file("mod_", 3, true));

        setup("unit_tag");

        EXPECT_EQ(unit_tag_names(), (std::vector<std::string>{"mod_0", "mod_1", "mod_2"}));
    }

    TEST_F(uniforms_test, two_mods_patch_the_same_group_in_provider_order)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 2));
        write("mod_a", "unit_tag", make_unit_tags_file("a_", 1));
        write("mod_b", "unit_tag", make_unit_tags_file("b_", 2));

        setup("unit_tag");

        EXPECT_EQ(unit_tag_names(), (std::vector<std::string>{"base_0", "base_1", "a_0", "b_0", "b_1"}));
        EXPECT_EQ(uniforms.unit_tag.get_source_files_text(), "[" + path("base", "unit_tag") + ", " +
                                                                 path("mod_a", "unit_tag") + ", " +
                                                                 path("mod_b", "unit_tag") + "]");
    }

    TEST_F(uniforms_test, every_load_starts_again_from_the_defaults)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 2));
        write("mod_a", "unit_tag", make_unit_tags_file("a_", 1));
        setup("unit_tag");
        setup("unit_tag");
        EXPECT_EQ(unit_tag_names(), (std::vector<std::string>{"base_0", "base_1", "a_0"}));

        // The mod is disabled: its entries go with it.
        resources.set_providers({folders.providers()[0]});
        setup("unit_tag");
        EXPECT_EQ(unit_tag_names(), (std::vector<std::string>{"base_0", "base_1"}));
    }

    TEST_F(uniforms_test, a_patchable_group_found_only_in_a_mod_merges_that_file_over_its_defaults)
    {
        write("mod_b", "unit_tag", make_unit_tags_file("b_", 1));

        setup("unit_tag");

        EXPECT_EQ(unit_tag_names(), std::vector<std::string>{"b_0"});
        EXPECT_EQ(uniforms.unit_tag.get_source_files_text(), "[" + path("mod_b", "unit_tag") + "]");
    }

    TEST_F(uniforms_test, a_group_found_nowhere_is_reported_and_patchable_groups_are_reset)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 1));
        write("base", "music", "{}");
        setup("unit_tag");
        setup("music");
        std::filesystem::remove(path("base", "unit_tag"));
        std::filesystem::remove(path("base", "music"));

        handler_recorder recorder;
        setup("unit_tag");
        setup("music");

        const std::vector<std::string> alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 2u);
        EXPECT_TRUE(alerts[0].starts_with("uniforms not found : unit_tag")) << alerts[0];
        EXPECT_TRUE(alerts[1].starts_with("uniforms not found : music")) << alerts[1];
        EXPECT_TRUE(uniforms.unit_tag.unit_tags.empty());
        EXPECT_EQ(uniforms.unit_tag.get_source_files_text(), "[]");
        // A group read whole keeps what it had, its files included.
        EXPECT_EQ(uniforms.music.get_source_files_text(), "[" + path("base", "music") + "]");
    }

    TEST_F(uniforms_test, a_group_read_whole_reads_only_the_last_providers_file)
    {
        // Were the first two read, their syntax errors would be reported.
        write("base", "music", "{ not json");
        write("mod_a", "music", "{ not json");
        write("mod_b", "music", "{}");

        setup("music");

        ASSERT_EQ(uniforms.music.get_source_files().size(), 1u);
        EXPECT_EQ(uniforms.music.get_source_files_text(), "[" + path("mod_b", "music") + "]");
    }

    TEST_F(uniforms_test, a_group_never_loaded_has_no_source_files)
    {
        EXPECT_EQ(uniforms.unit_tag.get_source_files_text(), "[]");
        EXPECT_EQ(uniforms.music.get_source_files_text(), "[]");
    }

    TEST_F(uniforms_test, a_file_with_more_entries_than_the_list_holds_is_a_read_error_and_reads_as_empty)
    {
        write("base", "unit_tag", make_unit_tags_file("base_", 2));
        write("mod_a", "unit_tag", make_unit_tags_file("a_", 21));

        handler_recorder recorder;
        setup("unit_tag");

        EXPECT_EQ(unit_tag_names(), (std::vector<std::string>{"base_0", "base_1"}));
        const std::vector<std::string> alerts = recorder.alert_texts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].find(path("mod_a", "unit_tag")), std::string::npos) << alerts[0];
        EXPECT_NE(alerts[0].find("size overflow. key=unit_tags expected_size=20 actual_size=21"), std::string::npos)
            << alerts[0];
    }

    TEST_F(uniforms_test, the_wrong_way_of_loading_a_group_is_a_programming_error)
    {
        handler_recorder recorder;
        uniforms.music.load_with_patches(resources, {});
        uniforms.unit_tag.load_without_patches(resources, resource_address());
        const bool report_unused_keys = false;
        json_string_reader reader("{}", report_unused_keys);
        uniforms.music.serialize_patch(reader.get_serializer());
        uniforms.music.reset_for_patches();
        uniforms.unit_tag.serialize(reader.get_serializer());

        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"should_load_with_patches()", "!should_load_with_patches()", "false",
                                            "false", "false"}));
    }
} // namespace velk
