#include "game/simulations/players/colors/player_color_group.h"

#include "engine/math/color.h"
#include "engine/serialization/json/json_string_reader.h"
#include "game/simulations/players/races/player_race.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/player_race_uniforms.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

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
    } // namespace
} // namespace velk
