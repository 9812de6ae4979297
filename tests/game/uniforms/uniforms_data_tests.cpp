#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::uniforms_test;

        const std::filesystem::path data_folder = std::filesystem::path(VELK_PROJECT_DIR) / "data";

        // The game's own data folder first, then the temporary mod folders.
        class shipped_uniforms_test : public uniforms_test
        {
          protected:
            shipped_uniforms_test()
            {
                std::vector<resource_provider> providers = folders.providers();
                providers[0] = resource_provider(data_folder, resource_provider_type::base_folder);
                resources.set_providers(providers);
            }

            // Loads and validates everything as start-up does; every report made.
            std::vector<std::string> load_and_validate()
            {
                handler_recorder recorder;
                uniforms.load_all();
                for (const uniforms_registry_entry& entry : registry().get_entries())
                {
                    registry().report_validation_errors(entry);
                }
                for (const uniforms_registry_entry& entry : registry().get_entries())
                {
                    entry.group->on_all_validated();
                }
                return recorder.alert_texts();
            }
        };
    } // namespace

    TEST_F(shipped_uniforms_test, every_shipped_group_loads_and_validates_without_a_report)
    {
        EXPECT_EQ(load_and_validate(), std::vector<std::string>{});

        for (const uniforms_registry_entry& entry : registry().get_entries())
        {
            EXPECT_EQ(entry.group->get_source_files().size(), 1u) << entry.name;
        }
        EXPECT_FALSE(uniforms.unit_tag.unit_tags.empty());
        EXPECT_FALSE(uniforms.unit_build.build_kinds.empty());
        EXPECT_FALSE(uniforms.weapon.weapon_tags.empty());
        EXPECT_NE(registry().get_checksum(), 0u);
    }

    TEST_F(shipped_uniforms_test, two_mods_patch_a_shipped_group_and_change_the_checksum)
    {
        ASSERT_EQ(load_and_validate(), std::vector<std::string>{});
        const u32 shipped_checksum = registry().get_checksum();
        const std::size_t shipped_count = uniforms.weapon.weapon_tags.size();
        const std::string first_shipped = uniforms.weapon.weapon_tags[0].name;

        write("mod_a", "weapon", R"({"weapon_tags": [{"name": "mod_a_tag"}]})");
        write("mod_b", "weapon", R"({"weapon_tags": [{"name": "mod_b_tag"}]})");
        // A group read whole: the mod's file replaces the game's.
        write("mod_b", "music", "{}");
        EXPECT_EQ(load_and_validate(), std::vector<std::string>{});

        ASSERT_EQ(uniforms.weapon.weapon_tags.size(), shipped_count + 2);
        EXPECT_EQ(uniforms.weapon.weapon_tags[0].name, first_shipped);
        EXPECT_EQ(uniforms.weapon.weapon_tags[shipped_count].name, "mod_a_tag");
        EXPECT_EQ(uniforms.weapon.weapon_tags[shipped_count + 1].name, "mod_b_tag");
        EXPECT_EQ(uniforms.weapon.get_source_files().size(), 3u);
        EXPECT_EQ(uniforms.music.get_source_files_text(), "[" + path("mod_b", "music") + "]");
        EXPECT_NE(registry().get_checksum(), shipped_checksum);
    }
} // namespace velk
