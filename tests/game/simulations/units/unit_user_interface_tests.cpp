#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_enum.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/notifications/ship_notification_type.h"
#include "game/simulations/units/skins/unit_gui_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_ping_type.h"
#include "game/simulations/units/user_interface/selection_group_type.h"
#include "game/simulations/units/user_interface/unit_alert.h"
#include "game/simulations/units/user_interface/unit_user_interface_data.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        rapidjson::Document write_schema_def(const char* name, json_schema_property property)
        {
            json_schema schema;
            schema.add_def(name, std::move(property));
            json_string_writer text;
            schema.write(text.get_serializer().get_writer());
            rapidjson::Document document;
            document.Parse(text.get_string().c_str());
            EXPECT_FALSE(document.HasParseError());
            return document;
        }

        TEST(selection_group_type_test, each_unit_falls_in_its_group_as_the_viewer_sees_it)
        {
            test_world world;
            player* viewer = world.add_player(0);
            player* ally = world.add_player(1);
            player* enemy = world.add_player(2);
            viewer->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *ally, true);
            unit* well = world.place_gravity_well({}, "test_gravity_well");
            unit* own_planet = world.place_planet(well, {300.0, 0.0, 0.0});
            change_unit_owner_player(world.sim, *own_planet, viewer, false, true, true);
            unit* free_planet = world.place_planet(well, {-300.0, 0.0, 0.0});

            struct group_case
            {
                const char* name;
                const unit* selected;
                const player* viewer;
                selection_group_type expected;
            };
            unit* own_ship = world.create_unit("test_ship", well, viewer);
            unit* own_scout = world.create_unit("unit_scout", well, viewer);
            unit* allied_ship = world.create_unit("test_ship", well, ally);
            unit* enemy_ship = world.create_unit("test_ship", well, enemy);
            unit* nobodys_ship = world.create_unit("test_ship", well);
            unit* own_fleet = world.create_unit("test_fleet", well, viewer);
            unit* enemy_fleet = world.create_unit("test_fleet", well, enemy);
            const std::vector<group_case> cases = {
                {"no unit", nullptr, viewer, selection_group_type::none},
                {"own fleet", own_fleet, viewer, selection_group_type::fleet},
                {"enemy fleet", enemy_fleet, viewer, selection_group_type::fleet},
                {"fleet without viewer", own_fleet, nullptr, selection_group_type::fleet},
                {"own planet", own_planet, viewer, selection_group_type::own_planet},
                {"unowned planet", free_planet, viewer, selection_group_type::other_planet},
                {"own planet without viewer", own_planet, nullptr, selection_group_type::other_planet},
                {"allied ship", allied_ship, viewer, selection_group_type::allied_unit},
                {"enemy ship", enemy_ship, viewer, selection_group_type::enemy_unit},
                {"unowned ship", nobodys_ship, viewer, selection_group_type::none},
                {"own ship without viewer", own_ship, nullptr, selection_group_type::none},
                {"own ship without a group", own_ship, viewer, selection_group_type::own_ungrouped_unit},
            };
            for (const group_case& each : cases)
            {
                EXPECT_EQ(get_selection_group_type(each.viewer, each.selected), each.expected) << each.name;
            }
            // A grouped own unit takes its group's value; others see it by alliance.
            EXPECT_EQ(get_selection_group_type(viewer, own_scout), selection_group_type::own_scout_ship);
            EXPECT_EQ(get_selection_group_type(enemy, own_scout), selection_group_type::enemy_unit);
        }

        TEST(unit_gui_definition_test, icons_fall_back_to_the_first_one_set)
        {
            const auto brush_id = [](const char* id) {
                resource_ptr<brush> ptr;
                ptr.set_id(resource_id(id));
                return ptr;
            };
            unit_gui_definition gui;
            EXPECT_EQ(gui.get_tooltip_icon(), nullptr);
            EXPECT_EQ(gui.get_hud_button_icon(), nullptr);
            gui.hud_icon = brush_id("icon");
            EXPECT_EQ(gui.get_tooltip_icon(), &gui.hud_icon);
            EXPECT_EQ(gui.get_hud_button_icon(), &gui.hud_icon);
            gui.hud_monochrome_icon = brush_id("mono");
            EXPECT_EQ(gui.get_tooltip_icon(), &gui.hud_monochrome_icon);
            gui.tooltip_icon = brush_id("tip");
            gui.hud_button_icon = brush_id("button");
            EXPECT_EQ(gui.get_tooltip_icon(), &gui.tooltip_icon);
            EXPECT_EQ(gui.get_hud_button_icon(), &gui.hud_button_icon);
        }

        TEST(unit_gui_definition_test, the_schema_keeps_its_texts_as_written)
        {
            const rapidjson::Document document =
                write_schema_def("unit_gui_definition", make_json_schema_unit_gui_definition());
            const rapidjson::Value& gui = document["$defs"]["unit_gui_definition"];
            std::vector<std::string> names;
            for (const auto& member : gui["properties"].GetObject())
            {
                names.emplace_back(member.name.GetString());
            }
            // Written in name order.
            EXPECT_EQ(names,
                      (std::vector<std::string>{"description", "hud_button_icon", "hud_icon", "hud_monochrome_icon",
                                                "hud_picture", "hud_selection_window_icon_offet", "name",
                                                "special_operation_names", "tooltip_icon", "tooltip_picture"}));
            EXPECT_STREQ(gui["properties"]["hud_monochrome_icon"]["description"].GetString(),
                         "Icon used in the Selection Window colorered with player color. Should map to "
                         "main_view_icon.");
            EXPECT_STREQ(gui["properties"]["hud_button_icon"]["description"].GetString(),
                         "Icon used on build menu buttons. Vestigual now that we reuse hud_icon consistently.");
            EXPECT_STREQ(gui["properties"]["hud_icon"]["$ref"].GetString(), "#/$defs/brush_ptr");
            ASSERT_TRUE(gui["required"].IsArray());
            std::vector<std::string> required;
            for (const auto& each : gui["required"].GetArray())
            {
                required.emplace_back(each.GetString());
            }
            std::sort(required.begin(), required.end());
            EXPECT_EQ(required, (std::vector<std::string>{"description", "hud_icon", "name"}));
        }
        TEST(unit_alert_test, an_alert_shows_for_its_whole_milliseconds_and_reads_its_five_keys)
        {
            json_string_reader r(R"({"total_duration": 1.5, "blink_duration": 0.25, "fade_duration": 0.5,
                                    "min_color": "ff000080", "max_color": "ffffffff"})",
                                 true);
            unit_alert_definition alert;
            serialize(r.get_serializer(), alert);
            EXPECT_EQ(r.get_reader().get_error_count(), 0u);
            EXPECT_EQ(alert.total_duration, 1.5f);
            EXPECT_EQ(alert.blink_duration, 0.25f);
            EXPECT_TRUE(alert.is_showing(0));
            // 1.4999999 s counts as 1.499 s; 1.5 s is over.
            EXPECT_TRUE(alert.is_showing(1'499'999'999));
            EXPECT_FALSE(alert.is_showing(1'500'000'000));
            EXPECT_EQ(to_string(unit_alert_type::targeted_by_ability), "targeted_by_ability");
            EXPECT_EQ(to_string(unit_user_interface_status::owner_fleet_sub_selected), "owner_fleet_sub_selected");
        }

        TEST(unit_user_interface_names_test, ping_and_ship_notification_types_read_and_write_by_name)
        {
            const std::pair<unit_ping_type, const char*> pings[] = {
                {unit_ping_type::attention, "attention"},
                {unit_ping_type::attack, "attack"},
                {unit_ping_type::defend, "defend"},
            };
            for (const auto& [value, name] : pings)
            {
                EXPECT_EQ(to_string(value), name);
                EXPECT_EQ(detail::find_enum_by_name<unit_ping_type>(name), value);
            }
            const std::pair<ship_notification_type, const char*> notifications[] = {
                {ship_notification_type::shields_down, "shields_down"},
                {ship_notification_type::armor_down, "armor_down"},
                {ship_notification_type::became_crippled, "became_crippled"},
                {ship_notification_type::destroyed, "destroyed"},
            };
            for (const auto& [value, name] : notifications)
            {
                EXPECT_EQ(to_string(value), name);
                EXPECT_EQ(detail::find_enum_by_name<ship_notification_type>(name), value);
            }
            EXPECT_FALSE(detail::find_enum_by_name<unit_ping_type>("Attack").has_value());
            EXPECT_EQ(to_string(static_cast<ship_notification_type>(9)), "");
        }

        TEST(unit_user_interface_data_test, a_new_unit_has_no_alert_and_no_revealed_rally_lines)
        {
            test_world world;
            unit* const ship = world.create_unit("test_ship", world.place_gravity_well({}));
            const unit_user_interface_data& data = ship->get_user_interface_data();
            EXPECT_FALSE(data._rally_lines_reveal_time.has_value());
            EXPECT_FALSE(data._alert_start_time.has_value());
            EXPECT_EQ(data._alert_type, unit_alert_type::ping_attention);
            EXPECT_EQ(data._player_bookmark_ref_count, 0u);
            EXPECT_EQ(data._hud_notification_ref_count, 0u);
            EXPECT_FALSE(data._hud_selection_unit_sub_group.has_value());
        }
    } // namespace
} // namespace velk
