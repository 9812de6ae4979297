#include "engine/utility/fletcher32.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/handler_recorder.h"
#include "tests/game/uniforms/uniforms_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::uniforms_test;

        std::vector<std::string> validate_group(uniforms& group, const game_uniforms& all)
        {
            uniforms_validation_params params(all);
            group.validate(params);
            return params.get_errors();
        }

        std::string read_game_file(const std::string& group)
        {
            return read_file_bytes(VELK_PROJECT_DIR "/data/uniforms/" + group + ".uniforms");
        }

        TEST_F(uniforms_test, the_strikecraft_group_merges_the_game_file_and_two_mods)
        {
            write("base", "strikecraft", read_game_file("strikecraft"));
            write("mod_a", "strikecraft",
                  R"({"no_owner_carrier_self_destruct_duration": 12, "strikecraft_kinds": [{"name": "drone"}]})");
            write("mod_b", "strikecraft", R"({"strikecraft_kinds": [{"name": "fighter"}, {"name": "gunship"},
                                                                      {"name": "lancer"}]})");
            handler_recorder recorder;
            setup("strikecraft");
            std::vector<std::string> names;
            for (const uniforms_name_entry& kind : uniforms.strikecraft.strikecraft_kinds)
            {
                names.push_back(kind.name);
            }
            // The game's two kinds, the first mod's, then the second mod's until the list of five is full.
            EXPECT_EQ(names, (std::vector<std::string>{"fighter", "bomber", "drone", "fighter", "gunship"}));
            EXPECT_EQ(uniforms.strikecraft.no_owner_carrier_self_destruct_duration, 12.f);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"No available space to merge uniform values : strikecraft_kinds [" +
                                               path("base", "strikecraft") + ", " + path("mod_a", "strikecraft") +
                                               ", " + path("mod_b", "strikecraft") + "]"});
            EXPECT_EQ(validate_group(uniforms.strikecraft, uniforms),
                      std::vector<std::string>{"duplicate strikecraft_kinds found : [fighter]"});

            write("mod_b", "strikecraft",
                  R"({"overwrite_strikecraft_kinds": true, "strikecraft_kinds": [{"name": "f"}]})");
            setup("strikecraft");
            ASSERT_EQ(uniforms.strikecraft.strikecraft_kinds.size(), 1u);
            // The duration's bits taken as two words, plus the one kind "f" (102) at position 1.
            u32 checksum = 0;
            uniforms.strikecraft.make_checksum(checksum);
            EXPECT_EQ(checksum, fletcher32_of(12.f) + 102u);
        }

        TEST_F(uniforms_test, the_special_operation_unit_group_merges_the_game_file_and_two_mods)
        {
            write("base", "special_operation_unit", read_game_file("special_operation_unit"));
            write(
                "mod_a", "special_operation_unit",
                R"({"special_operation_unit_kinds": [{"name": "garrison", "definition": {"is_ever_controllable": false}}]})");
            write(
                "mod_b", "special_operation_unit",
                R"({"special_operation_unit_kinds": [{"name": "raider", "definition": {"is_ever_controllable": false}},
                                                       {"name": "envoy", "definition": {"is_ever_controllable": true}}]})");
            setup("special_operation_unit");
            std::vector<std::string> names;
            for (const special_operation_unit_kind_entry& kind :
                 uniforms.special_operation_unit.special_operation_unit_kinds)
            {
                names.push_back(kind.name.get_text());
            }
            EXPECT_EQ(names,
                      (std::vector<std::string>{"trade_ship", "garrison", "raider", "garrison", "raider", "envoy"}));
            EXPECT_EQ(uniforms.special_operation_unit.find_index("raider"), std::optional<u64>(2));
            EXPECT_EQ(validate_group(uniforms.special_operation_unit, uniforms),
                      std::vector<std::string>{"duplicate special_operation_unit_kinds found : [garrison, raider]"});

            write("mod_b", "special_operation_unit",
                  R"({"overwrite_special_operation_unit_kinds": true, "special_operation_unit_kinds": [
                        {"name": "b", "definition": {"is_ever_controllable": true,
                                                     "duration_start_condition": "when_planet_is_not_enemy",
                                                     "max_move_distance_from_owner_planet": 7}}]})");
            setup("special_operation_unit");
            ASSERT_EQ(uniforms.special_operation_unit.special_operation_unit_kinds.size(), 1u);
            // "b" (98), the condition (1), F(duration 0), one flag set, F(7) + 1.
            u32 checksum = 0;
            uniforms.special_operation_unit.make_checksum(checksum);
            EXPECT_EQ(checksum, 98u + 1u + fletcher32_of(0.f) + 1u + fletcher32_of(u64{7}) + 1u);

            // A kind index outside the list answers the empty kind.
            handler_recorder recorder;
            EXPECT_FALSE(
                uniforms.special_operation_unit.get_kind(special_operation_unit_kind_index(1)).is_ever_controllable);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST_F(uniforms_test, a_name_entry_checksum_adds_its_localized_name)
        {
            write("base", "unit_tag", R"({"unit_tags": [{"name": "a", "localized_name": "b"}, {"name": "ab"}]})");
            setup("unit_tag");
            u32 checksum = 0;
            uniforms.unit_tag.make_checksum(checksum);
            // ("a" 97 + "b" 98) at position 1, "ab" 293 at position 2.
            EXPECT_EQ(checksum, 195u + 586u);
            EXPECT_TRUE(uniforms.unit_tag.unit_tags[0].localized_name.has_value());
            EXPECT_FALSE(uniforms.unit_tag.unit_tags[1].localized_name.has_value());
            EXPECT_TRUE(validate_group(uniforms.unit_tag, uniforms).empty());
        }

        TEST_F(uniforms_test, the_game_data_fills_the_unit_groups)
        {
            // The planet group names a mutation of the game's catalogue.
            const std::pair<const char*, velk::uniforms*> groups[] = {
                {"unit_mutation", &uniforms.unit_mutation},
                {"unit_tag", &uniforms.unit_tag},
                {"strikecraft", &uniforms.strikecraft},
                {"special_operation_unit", &uniforms.special_operation_unit},
                {"planet", &uniforms.planet}};
            for (const auto& [name, group] : groups)
            {
                write("base", name, read_game_file(name));
                setup(name);
                EXPECT_TRUE(validate_group(*group, uniforms).empty()) << name;
            }
            EXPECT_FALSE(uniforms.unit_tag.unit_tags.empty());
            EXPECT_EQ(uniforms.strikecraft.find_index("fighter"), std::optional<u64>(0));
            EXPECT_EQ(uniforms.special_operation_unit.find_index("trade_ship"), std::optional<u64>(0));
            EXPECT_EQ(uniforms.planet.find_planet_type_index("terran"), std::optional<u64>(0));
        }
    } // namespace
} // namespace velk
