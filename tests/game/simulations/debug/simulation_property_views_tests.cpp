#include "game/simulations/debug/simulation_property_views.h"

#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_value.h"
#include "game/simulations/commands/debug_action_command.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // The commands a view sent, kept as the game client would send them.
        struct sent_commands
        {
            std::vector<command_ptr> commands;
            simulation_command_sender sender()
            {
                return [this](command_ptr sent) { commands.push_back(std::move(sent)); };
            }
            const debug_action_command& debug_action(std::size_t i) const
            {
                return static_cast<const debug_action_command&>(*commands.at(i));
            }
        };

        const reflected_value* find_property(const reflected_object& object, std::string_view name)
        {
            for (const auto& value : object.get_values())
            {
                if (value->get_name() == name)
                {
                    return value.get();
                }
            }
            return nullptr;
        }

        std::vector<std::string> property_names(const reflected_object& object)
        {
            std::vector<std::string> names;
            for (const auto& value : object.get_values())
            {
                names.push_back(value->get_name());
            }
            return names;
        }

        TEST(simulation_property_views_test, a_lone_unit_shows_none_for_what_it_lacks)
        {
            test_world world;
            player* owner = world.add_player(0);
            world.add_player(1);
            unit* ship = world.create_unit("test_ship", nullptr, owner);
            sent_commands sent;
            reflected_object object;
            reflect_unit_properties(world.sim, sent.sender(), *ship, object);

            EXPECT_EQ(property_names(object),
                      (std::vector<std::string>{"definition", "gravity_well", "phase_lane", "formation", "owner_fleet",
                                                "owner_player", "stage", "ai_enabled", "debugging"}));
            EXPECT_EQ(find_property(object, "definition")->to_string(), "test_ship");
            for (const char* name : {"gravity_well", "phase_lane", "formation", "owner_fleet"})
            {
                EXPECT_EQ(find_property(object, name)->to_string(), "none") << name;
            }
            // A named unit in a well.
            unit* well = world.place_gravity_well({});
            create_unit_params params = world.make_params("test_ship");
            params.current_gravity_well = well;
            params.name = "Vessel";
            unit* placed = world.stage_unit(params);
            world.commit();
            reflected_object placed_object;
            reflect_unit_properties(world.sim, sent.sender(), *placed, placed_object);
            EXPECT_EQ(find_property(placed_object, "gravity_well")->to_string(), fmt::format("{}", well->get_id()));
            ASSERT_NE(find_property(placed_object, "name"), nullptr);
            EXPECT_EQ(find_property(placed_object, "name")->to_string(), "Vessel");
            EXPECT_TRUE(sent.commands.empty());
        }

        TEST(simulation_property_views_test, a_fleet_without_leader_and_a_lane_without_ends)
        {
            test_world world;
            unit* fleet = world.create_unit("test_fleet");
            ASSERT_NE(fleet->get_fleet_data(), nullptr);
            sent_commands sent;
            reflected_object object;
            reflect_unit_properties(world.sim, sent.sender(), *fleet, object);
            EXPECT_EQ(find_property(object, "fleet_leader")->to_string(), "none");
            unit* leader = world.create_unit("test_ship");
            fleet->get_fleet_data()->set_leader(leader);
            EXPECT_EQ(find_property(object, "fleet_leader")->to_string(), leader->to_string());
            fleet->get_fleet_data()->set_leader(nullptr);

            unit* well = world.place_gravity_well({});
            reflected_object well_object;
            reflect_unit_properties(world.sim, sent.sender(), *well, well_object);
            EXPECT_EQ(property_names(well_object),
                      (std::vector<std::string>{"definition", "max_player_phase_resonance_points"}));
            EXPECT_EQ(well_object.get_values()[1]->to_string(), "0");
        }

        TEST(simulation_property_views_test, the_owner_drop_box_sends_a_change_of_ownership)
        {
            test_world world;
            player* first = world.add_player(0);
            player* second = world.add_player(1);
            second->set_name(u"B\u00e9a");
            unit* ship = world.create_unit("test_ship", nullptr, second);
            sent_commands sent;
            reflected_object object;
            reflect_unit_properties(world.sim, sent.sender(), *ship, object);
            const reflected_value& owner = *find_property(object, "owner_player");

            EXPECT_EQ(owner.to_string(), "1 : B\xc3\xa9"
                                         "a");
            EXPECT_EQ(owner.get_drop_box_item_count(), 3u);
            EXPECT_EQ(owner.get_drop_box_item_text(0), "none");
            EXPECT_EQ(owner.get_drop_box_selected_item_index(), 2u);

            const_cast<reflected_value&>(owner).set_drop_box_selected_item_index(0);
            const_cast<reflected_value&>(owner).set_drop_box_selected_item_index(1);
            ASSERT_EQ(sent.commands.size(), 2u);
            EXPECT_EQ(sent.debug_action(0).action, debug_action::change_unit_ownership);
            EXPECT_EQ(sent.debug_action(0).unit_id, ship->get_id());
            EXPECT_EQ(sent.debug_action(0).player_index.raw_value(), 65535);
            EXPECT_EQ(sent.debug_action(1).player_index, first->get_player_index());
            // The unit changes only when the simulation runs the command.
            EXPECT_EQ(ship->get_owner_player(), second);
            world.run_tick([&](simulation_tick) { sent.commands[0]->execute(world.sim, player_index(0)); });
            EXPECT_EQ(ship->get_owner_player(), nullptr);
            EXPECT_EQ(owner.to_string(), "none");
            EXPECT_EQ(owner.get_drop_box_selected_item_index(), 0u);
        }

        TEST(simulation_property_views_test, a_one_stage_unit_has_a_read_only_stage)
        {
            test_world world;
            unit* ship = world.create_unit("test_ship");
            sent_commands sent;
            reflected_object object;
            reflect_unit_properties(world.sim, sent.sender(), *ship, object);
            reflected_value& stage = const_cast<reflected_value&>(*find_property(object, "stage"));
            EXPECT_FALSE(stage.is_changable());
            EXPECT_EQ(stage.get_drop_box_item_count(), 1u);
            stage.set_drop_box_selected_item_index(0);
            EXPECT_TRUE(sent.commands.empty());
        }

        TEST(simulation_property_views_test, turret_angles_in_whole_degrees)
        {
            EXPECT_EQ(format_weapon_angle_degrees(3.14159265f), "180");
            EXPECT_EQ(format_weapon_angle_degrees(0.f), "0");
            EXPECT_EQ(format_weapon_angle_degrees(-1.57079632f), "-90");
        }

        TEST(simulation_property_views_test, an_option_edit_sends_one_options_command)
        {
            const simulation_options options;
            sent_commands sent;
            reflected_object object;
            reflect_simulation_options(options, make_simulation_options_sender(sent.sender()), object);
            ASSERT_EQ(object.get_values().size(), 1u);
            const reflected_value& row = *object.get_values()[0];
            EXPECT_EQ(row.get_name(), "options");
            EXPECT_TRUE(row.is_initially_expanded());
            // The sixth bool option follows the six float options.
            const auto& values = row.get_reflected_object()->get_values();
            values[6 + 5]->toggle();

            ASSERT_EQ(sent.commands.size(), 1u);
            EXPECT_EQ(sent.commands[0]->get_command_id(), command_id::debug_action);
            EXPECT_EQ(sent.debug_action(0).action, debug_action::set_simulation_options);
            simulation_options expected = options;
            expected.bool_options[5] = !options.bool_options[5];
            EXPECT_EQ(sent.debug_action(0).simulation_options, expected);
            EXPECT_EQ(options, simulation_options{});
        }
    } // namespace
} // namespace velk
