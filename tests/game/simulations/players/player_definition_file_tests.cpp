#include "game/simulations/players/player_definition.h"

#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/sounds/player_sounds_definition.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/simulations/players/player_definition_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_file_bytes;
        using velk::testing::read_player_binary;
        using velk::testing::read_player_text;
        using velk::testing::write_player_file;

        std::vector<std::filesystem::path> find_player_files(const std::filesystem::path& folder)
        {
            std::vector<std::filesystem::path> paths;
            for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
            {
                if (entry.path().extension() == ".player")
                {
                    paths.push_back(entry.path());
                }
            }
            std::sort(paths.begin(), paths.end());
            return paths;
        }

        // Text read without errors and written again; the written text reads
        // back to itself, and the binary twin of the definition to the same
        // text.
        void expect_player_text_round_trips(const std::string& text, const std::string& context)
        {
            player_definition from_text("from_text");
            EXPECT_EQ(read_player_text(text, from_text), std::vector<std::string>{}) << context;
            const std::string written = write_player_file(from_text, ".player");

            player_definition from_written("from_written");
            EXPECT_EQ(read_player_text(written, from_written), std::vector<std::string>{}) << context;
            EXPECT_EQ(write_player_file(from_written, ".player"), written) << context;

            player_definition from_binary("from_binary");
            EXPECT_EQ(read_player_binary(write_player_file(from_text, ".player_bin"), from_binary), 0u) << context;
            EXPECT_EQ(write_player_file(from_binary, ".player"), written) << context;
        }

        TEST(player_definition_file_test, data_files_and_the_full_fixture_read_cleanly_and_round_trip)
        {
            std::vector<std::filesystem::path> paths = find_player_files(VELK_PROJECT_DIR "/data/entities");
            paths.push_back(VELK_PROJECT_DIR "/tests/game/simulations/players/fixtures/full.player");
            ASSERT_GE(paths.size(), 3u);
            for (const std::filesystem::path& path : paths)
            {
                expect_player_text_round_trips(read_file_bytes(path), path.string());
            }
        }

        TEST(player_definition_file_test, an_empty_object_is_a_playable_definition_with_every_default)
        {
            player_definition definition("empty");
            EXPECT_EQ(read_player_text("{}", definition), std::vector<std::string>{});
            EXPECT_FALSE(definition.is_npc());
            EXPECT_EQ(definition.race.get_name().get_text(), "");
            EXPECT_TRUE(definition.home_planet.starting_is_colonized);
            EXPECT_FALSE(definition.starting_units_in_hyperspace_duration.has_value());
            EXPECT_TRUE(definition.buildable_units.empty());
            EXPECT_FALSE(definition.research.has_value());
            EXPECT_EQ(definition.unity, nullptr);
            EXPECT_EQ(definition.sounds, nullptr);
            EXPECT_EQ(definition.planet_bombing_recovery_cooldown, 0.f);
            EXPECT_EQ(definition.default_starting_assets, asset_values{});
            // Only the plain keys are written back.
            EXPECT_EQ(write_player_file(definition, ".player"), "{\n    \"version\": 0,\n    \"race\": \"\",\n    "
                                                                "\"home_planet\": {},\n    \"unit_limits\": {}\n}");
        }

        // Plain keys sit at their place in the binary twin with no presence
        // flag: the race text follows the version at once, and a sounds record
        // adds two default flags per sound and the empty list's flag (the
        // record's own flag is there either way).
        TEST(player_definition_file_test, the_binary_twin_holds_plain_keys_without_presence_flags)
        {
            player_definition definition("layout");
            ASSERT_EQ(read_player_text(R"({"race": "ab"})", definition), std::vector<std::string>{});
            const std::string bytes = write_player_file(definition, ".player_bin");
            ASSERT_GE(bytes.size(), 10u);
            EXPECT_EQ(bytes.substr(4, 6), std::string("\x02\x00\x00\x00", 4) + "ab");

            player_definition with_sounds("with_sounds");
            ASSERT_EQ(read_player_text(R"({"race": "ab", "sounds": {}})", with_sounds), std::vector<std::string>{});
            const std::string sound_bytes = write_player_file(with_sounds, ".player_bin");
            EXPECT_EQ(sound_bytes.size(),
                      bytes.size() + 2 * static_cast<std::size_t>(player_user_interface_sound_id::count) + 1);

            player_definition read_back("read_back");
            EXPECT_EQ(read_player_binary(sound_bytes, read_back), 0u);
            ASSERT_NE(read_back.sounds, nullptr);
            EXPECT_EQ(read_back.race.get_name().get_text(), "ab");
        }

        TEST(player_definition_file_test, a_present_zero_duration_and_an_empty_npc_part_are_kept)
        {
            player_definition definition("npc");
            EXPECT_EQ(read_player_text(R"({"starting_units_in_hyperspace_duration": 0, "npc": {}})", definition),
                      std::vector<std::string>{});
            ASSERT_TRUE(definition.starting_units_in_hyperspace_duration.has_value());
            EXPECT_EQ(*definition.starting_units_in_hyperspace_duration, 0.f);
            EXPECT_TRUE(definition.is_npc());
            EXPECT_FALSE(definition.npc->start_allied_to_playable_players);
        }

        TEST(player_definition_file_test, too_many_planet_types_or_exotics_are_a_size_overflow_read_as_empty)
        {
            const auto make_list = [](std::string_view key, std::string_view entry, int count) {
                std::string text = "{\"" + std::string(key) + "\": [";
                for (int i = 0; i < count; ++i)
                {
                    text += (i == 0 ? "" : ", ") + std::string(entry);
                }
                return text + "]}";
            };
            const std::string planet_type = R"({"planet_type": "terran"})";
            const std::string exotic = R"({"exotic_type": "offense", "count": 1})";

            player_definition at_limit("at_limit");
            EXPECT_EQ(read_player_text(make_list("planet_types", planet_type, 50), at_limit),
                      std::vector<std::string>{});
            EXPECT_EQ(read_player_text(make_list("default_starting_exotics", exotic, 10), at_limit),
                      std::vector<std::string>{});
            EXPECT_EQ(at_limit.default_starting_exotics.size(), 10u);

            player_definition over("over");
            std::vector<std::string> errors = read_player_text(make_list("planet_types", planet_type, 51), over);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("size overflow. key=planet_types expected_size=50 actual_size=51"),
                      std::string::npos)
                << errors[0];
            EXPECT_TRUE(over.planet_types.empty());

            errors = read_player_text(make_list("default_starting_exotics", exotic, 11), over);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("expected_size=10 actual_size=11"), std::string::npos) << errors[0];
            EXPECT_TRUE(over.default_starting_exotics.empty());
        }

        TEST(player_definition_file_test, a_repeated_unit_name_group_and_unknown_keys_are_reported)
        {
            player_definition definition("names");
            const std::vector<std::string> errors = read_player_text(
                R"({"unit_names": [{"group_name": "a"}, {"group_name": "a"}], "ability_created_structures": []})",
                definition);
            ASSERT_EQ(errors.size(), 2u);
            EXPECT_NE(errors[0].find("duplicate key in map. map=unit_names duplicate_key=a"), std::string::npos)
                << errors[0];
            EXPECT_NE(errors[1].find("ability_created_structures"), std::string::npos) << errors[1];
        }

        TEST(player_definition_file_test, sounds_keep_defaults_for_missing_names_and_round_trip)
        {
            player_definition definition("sounds");
            EXPECT_EQ(read_player_text(R"({"sounds": {"user_interface_sounds": {
                                              "player_won": {"sound": "won", "is_dialogue": true},
                                              "click_failed": {"sound": "failed"}}}})",
                                       definition),
                      std::vector<std::string>{});
            ASSERT_NE(definition.sounds, nullptr);
            const player_sounds_definition& sounds = *definition.sounds;
            EXPECT_TRUE(sounds.unit_build_kind_sounds.empty());
            EXPECT_EQ(sounds.get(player_user_interface_sound_id::player_won).sound.get_id().get_text(), "won");
            EXPECT_TRUE(sounds.get(player_user_interface_sound_id::player_won).is_dialogue);
            EXPECT_EQ(sounds.get(player_user_interface_sound_id::click_failed).sound.get_id().get_text(), "failed");
            EXPECT_FALSE(sounds.get(player_user_interface_sound_id::set_rally_point).sound.has_id());

            const std::string written = write_player_file(definition, ".player");
            EXPECT_EQ(written.find("unit_build_kind_sounds"), std::string::npos);
            expect_player_text_round_trips(written, "sounds");
        }
    } // namespace
} // namespace velk
