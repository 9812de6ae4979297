#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serializer.h"
#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::uniforms_test;

        enum class hull_size : u32
        {
            light,
            heavy,
            count,
        };

        std::string_view to_string(hull_size value)
        {
            return value == hull_size::light ? "light" : value == hull_size::heavy ? "heavy" : "???";
        }

        // A group read whole that holds an enumeration by name, registered
        // after the game's own groups.
        class hull_uniforms final : public uniforms
        {
          public:
            bool affects_simulation() const override { return false; }
            void make_checksum(u32& checksum) const override { checksum = 0; }
            void serialize(serializer& s) override { serialize_enum_by_name(s, "hull", hull); }

            hull_size hull = hull_size::light;
        };

        class bad_uniforms_file_test : public uniforms_test
        {
          protected:
            bad_uniforms_file_test() { registry().add("hull", hull); }

            hull_uniforms hull;
        };

        struct bad_file
        {
            std::string group;
            std::string text;
            // What the one report of the file holds after its heading.
            std::string report;
        };
    } // namespace

    TEST_F(bad_uniforms_file_test, each_bad_file_is_reported_once_with_its_field_and_the_other_groups_still_load)
    {
        const std::vector<bad_file> bad_files = {
            // The text ends where a value is due, on the second line.
            {"unit_tag", "{\n    \"unit_tags\": [{\"name\": \"corvette\"},",
             "json parsing failed!\nInvalid value.\nline=1\noffset=41"},
            {"unit_build", R"({"overwrite_build_kinds": "yes", "build_kinds": [{"name": "frigate"}]})",
             "value is not of expected type. key=overwrite_build_kinds expected_type=bool_type"},
            {"weapon", R"({"weapon_tags": [{"name": "beam"}, {"name": 5}]})",
             // The path counts the elements taken: the second is "[2]".
             "[weapon_tags[2].] value is not of expected type. key=name expected_type=string_type"},
            {"hull", R"({"hull": "medium"})", "failed to parse \"medium\". key=hull"},
        };
        write_every_group("base");
        for (const bad_file& file : bad_files)
        {
            write("base", file.group, file.text);
        }
        write("mod_a", "weapon", R"({"weapon_tags": [{"name": "rail"}]})");

        handler_recorder recorder;
        uniforms.load_all();

        std::vector<std::string> expected;
        for (const bad_file& file : bad_files)
        {
            expected.push_back("json read errors in '" + path("base", file.group) + "'.\n\n" + file.report);
        }
        // Without tags the unit group's starbase tag finds nothing.
        expected.push_back("Found errors for [" + path("base", "unit") +
                           "]\n\n- unit_tag:a not found in uniforms: starbase_tag\n");
        EXPECT_EQ(recorder.alert_texts(), expected);

        // Whatever could be read was kept, the mod's patch still merged, and
        // the enumeration kept its value.
        EXPECT_TRUE(uniforms.unit_tag.unit_tags.empty());
        ASSERT_EQ(uniforms.unit_build.build_kinds.size(), 1u);
        EXPECT_EQ(uniforms.unit_build.build_kinds[0].name, "frigate");
        ASSERT_EQ(uniforms.weapon.weapon_tags.size(), 3u);
        EXPECT_EQ(uniforms.weapon.weapon_tags[0].name, "beam");
        EXPECT_EQ(uniforms.weapon.weapon_tags[2].name, "rail");
        EXPECT_EQ(hull.hull, hull_size::light);
        EXPECT_EQ(uniforms.music.get_source_files_text(), "[" + path("base", "music") + "]");
    }
} // namespace velk
