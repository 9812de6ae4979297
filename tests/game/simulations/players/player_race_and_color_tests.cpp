#include "game/simulations/players/colors/player_color_group.h"

#include "engine/math/color.h"
#include "engine/resources/resource_provider.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/json/json_string_reader.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/players/colors/player_color_group_factory.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/races/player_race.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_race_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_world.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::temp_folder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::write_file_bytes;

        void read_race_patch(player_race_uniforms& races, const std::string& text)
        {
            const bool report_unused_keys = true;
            json_string_reader reader(text, report_unused_keys);
            races.serialize_patch(reader.get_serializer());
        }

        std::vector<std::string> race_names(const player_race_uniforms& races)
        {
            std::vector<std::string> names;
            for (const player_race_definition& race : races.races)
            {
                names.push_back(race.name);
            }
            return names;
        }

        TEST(player_race_test, patches_append_and_overwrite_drops_the_earlier_races)
        {
            player_race_uniforms races;
            races.reset_for_patches();
            read_race_patch(races, R"({"races": [{"name": "A"}, {"name": "B"}]})");
            read_race_patch(races, R"({"races": [{"name": "C"}]})");
            EXPECT_EQ(race_names(races), (std::vector<std::string>{"A", "B", "C"}));
            read_race_patch(races, R"({"overwrite_races": true, "races": [{"name": "D"}]})");
            EXPECT_EQ(race_names(races), std::vector<std::string>{"D"});
        }

        TEST(player_race_test, an_eleventh_race_is_reported_and_dropped)
        {
            player_race_uniforms races;
            std::string text = R"({"races": [)";
            for (int i = 0; i < 10; ++i)
            {
                text += (i == 0 ? "" : ", ") + std::string(R"({"name": "r)") + std::to_string(i) + "\"}";
            }
            text += "]}";
            read_race_patch(races, text);
            handler_recorder recorder;
            read_race_patch(races, R"({"races": [{"name": "extra"}]})");
            EXPECT_EQ(races.races.size(), 10u);
            EXPECT_EQ(recorder.alert_texts().size(), 1u);
        }

        TEST(player_race_test, portraits_and_icons_wrap_around_and_none_without_any)
        {
            player_race_definition race;
            race.portraits = {resource_id("p0"), resource_id("p1"), resource_id("p2")};
            for (const u64 index : {u64{1}, u64{4}, u64{7}})
            {
                ASSERT_NE(race.get_portrait(index), nullptr);
                EXPECT_EQ(race.get_portrait(index)->get_text(), "p1");
            }
            EXPECT_EQ(race.get_icon(0), nullptr);
        }

        TEST(player_race_test, an_unknown_race_is_reported_and_resolves_to_the_first)
        {
            game_uniforms uniforms;
            read_race_patch(uniforms.player_race, R"({"races": [{"name": "foo"}, {"name": "bar"}]})");
            player_race race{hashed_string("Foo")};
            std::vector<std::string> errors;
            race.resolve_uniforms_index(uniforms, errors);
            EXPECT_EQ(errors, std::vector<std::string>{"player_race not found in uniforms: Foo"});
            ASSERT_NE(race.get_race_definition(uniforms), nullptr);
            EXPECT_EQ(race.get_race_definition(uniforms)->name, "foo");

            player_race bar{hashed_string("bar")};
            bar.resolve_uniforms_index(uniforms, errors);
            EXPECT_EQ(bar.get_race_definition(uniforms)->name, "bar");
        }

        TEST(player_color_test, colors_from_a_group_with_pip_fallback_wrap_and_linear_primary)
        {
            player_color_group group;
            group.user_interface_color = {0.1f, 0.2f, 0.3f, 1.f};
            group.main_view_planet_background_color = {0.f, 0.f, 0.5f, 1.f};
            player_colors colors = make_player_colors(group, 7);
            EXPECT_EQ(colors[1], colors[0]);
            EXPECT_EQ(colors[2], group.main_view_planet_background_color);
            for (std::size_t slot = 3; slot < colors.size(); ++slot)
            {
                EXPECT_EQ(colors[slot], color{}) << slot;
            }

            group.pip_color = color{1.f, 0.f, 0.f, 1.f};
            for (int i = 0; i < 3; ++i)
            {
                player_mesh_colors mesh;
                mesh.primary = {0.5f, 0.04045f, 0.04f, 0.25f};
                mesh.secondary = {static_cast<f32>(i), 0.f, 0.f, 1.f};
                group.mesh_colors.push_back(mesh);
            }
            colors = make_player_colors(group, 7);
            EXPECT_EQ(colors[1], *group.pip_color);
            EXPECT_EQ(colors[5].r, 1.f);
            EXPECT_EQ(colors[7].r, srgb_to_linear_approx(0.5f));
            EXPECT_EQ(colors[7].g, srgb_to_linear_approx(0.04045f));
            EXPECT_EQ(colors[7].b, 0.04f * 0.07739938f);
            EXPECT_EQ(colors[7].a, 0.25f);
        }

        // Two colour groups in their own data folder: "plain" with one mesh
        // colour, "striped" with three.
        class player_visuals_test : public ::testing::Test
        {
          protected:
            player_visuals_test()
            {
                std::filesystem::create_directories(folder / "player_colors");
                write_file_bytes(
                    folder / "player_colors/plain.player_color_group",
                    R"({"user_interface_color": "ff000001", "main_view_planet_background_color": "ff000002",
                                     "mesh_colors": [{"primary": "ff000003", "primary_emissive": "ff000004",
                                                      "secondary": "ff000005", "secondary_emissive": "ff000006"}]})");
                write_file_bytes(
                    folder / "player_colors/striped.player_color_group",
                    R"({"user_interface_color": "ff000010", "main_view_planet_background_color": "ff000020",
                        "mesh_colors": [{"primary": "ff000030", "primary_emissive": "ff000040", "secondary": "ff000050", "secondary_emissive": "ff000060"},
                                        {"primary": "ff000031", "primary_emissive": "ff000041",
                                         "secondary": "ff000051", "secondary_emissive": "ff000061"},
                                        {"primary": "ff000032", "primary_emissive": "ff000042", "secondary": "ff000052", "secondary_emissive": "ff000062"}]})");
                resources.set_providers({resource_provider(folder.path(), resource_provider_type::base_folder)});
                const bool report_unused_keys = true;
                json_string_reader colors(
                    R"({"null_player_colors": "plain", "minimal_team_color_primary_color": "ff0000ff",
                                              "player_alliance_relationship_colors": {"ally": "striped"},
                                              "playable_player_color_groups": ["plain", "striped"]})",
                    report_unused_keys);
                uniforms.player_color.serialize(colors.get_serializer());
                read_race_patch(uniforms.player_race, R"({"races": [{"name": "terran", "localized_name": "x",
                                                          "icons": ["icon_a", "icon_b"], "portraits": ["portrait_a"]}]})");
            }

            static color hex(std::string_view text) { return *color::parse_hex_string(text); }

            temp_folder folder;
            resource_system resources{nullptr};
            game_uniforms uniforms;
        };

        TEST_F(player_visuals_test, the_factory_reads_groups_and_the_uniforms_resolve_their_colours)
        {
            // Without the factory there is nothing to resolve from.
            uniforms.player_color.refresh_resources();
            EXPECT_EQ(uniforms.player_color.get_null_player_colors()[0], color{});

            player_color_group_factory factory(resources);
            uniforms.player_color.refresh_resources();
            EXPECT_EQ(uniforms.player_color.get_null_player_colors()[0], hex("ff000001"));
            EXPECT_EQ(uniforms.player_color.get_null_player_colors()[3], hex("ff000003"));
            EXPECT_EQ(uniforms.player_color.get_relationship_colors(1)[0], hex("ff000010"));
            EXPECT_EQ(uniforms.player_color.get_relationship_colors(1)[3], hex("ff000030"));
            // A relationship without a group keeps zero colours.
            EXPECT_EQ(uniforms.player_color.get_relationship_colors(0)[0], color{});
        }

        TEST_F(player_visuals_test, picks_choose_the_group_the_mesh_colour_the_icon_and_the_portrait)
        {
            player_color_group_factory factory(resources);
            test_world world;
            player* each = world.add_player(0, "test_player_builder");
            playable_player_visuals_state visuals;
            visuals.color_group_index = 3;
            visuals.secondary_color_index = 7;
            visuals.icon_index = 3;
            visuals.portrait_index = 5;
            unit* agent = world.create_unit("test_buff_agent", world.place_gravity_well({}), nullptr, {});
            buff* owned = world.sim.get_buffs().create_buff(test_world_data::get().buff("test_buff"), *agent);
            buff* foreign = world.sim.get_buffs().create_buff(test_world_data::get().buff("test_buff"), *agent);
            owned->owner_player = each;
            each->set_playable_player_visuals_state(uniforms, visuals, &world.sim);
            EXPECT_EQ(each->get_playable_player_visuals_state(), visuals);
            for (const buff_player_colored_effect_slot& slot : owned->player_colored_effect_slots)
            {
                EXPECT_EQ(slot.primary, hex("ff000041"));
                EXPECT_EQ(slot.secondary, hex("ff000061"));
                EXPECT_TRUE(slot.has_changed);
            }
            EXPECT_FALSE(foreign->player_colored_effect_slots[0].has_changed);
            EXPECT_EQ(each->get_colors()[0], hex("ff000010"));
            EXPECT_EQ(each->get_colors()[3], hex("ff000031"));
            EXPECT_EQ(each->get_display_colors(),
                      (std::array<color, 4>{hex("ff000031"), hex("ff000051"), hex("ff000041"), hex("ff000061")}));
            EXPECT_EQ(each->get_icon_id().get_text(), "icon_b");
            EXPECT_EQ(each->get_portrait_id().get_text(), "portrait_a");

            // The minimal team colour leads; a race without icons or portraits
            // leaves them as they were.
            read_race_patch(uniforms.player_race,
                            R"({"overwrite_races": true, "races": [{"name": "terran", "localized_name": "x"}]})");
            visuals.use_minimal_team_color = true;
            visuals.color_group_index = 0;
            each->set_playable_player_visuals_state(uniforms, visuals);
            EXPECT_EQ(each->get_display_colors(),
                      (std::array<color, 4>{hex("ff0000ff"), hex("ff000003"), hex("ff000004"), hex("ff000006")}));
            EXPECT_EQ(each->get_icon_id().get_text(), "icon_b");
            EXPECT_EQ(each->get_portrait_id().get_text(), "portrait_a");
        }
    } // namespace
} // namespace velk
