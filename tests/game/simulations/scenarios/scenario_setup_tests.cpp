#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/scenarios/scenario.h"
#include "game/simulations/scenarios/scenario_setup.h"
#include "game/simulations/simulation_summary.h"
#include "game/simulations/units/unit.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_scenario.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velk
{
    namespace
    {
        using velk::testing::make_test_player_slots;
        using velk::testing::make_test_scenario;
        using velk::testing::temp_folder;
        using velk::testing::test_script_runner;
        using velk::testing::test_world;
        using velk::testing::test_world_options;

        void load_test_scenario(test_world& world, scenario& from, const std::filesystem::path& extra_script = {})
        {
            world.sim.load_scenario_details(from, 7, make_test_player_slots(2), simulation_options{}, extra_script);
        }
    } // namespace

    TEST(scenario_setup, without_scripts_players_still_get_their_starting_assets_and_exotics)
    {
        test_world world(test_world_options::not_set_up());
        scenario from = make_test_scenario();
        load_test_scenario(world, from);

        EXPECT_TRUE(world.sim.get_scripts().get_scripts().empty());
        EXPECT_EQ(world.sim.get_current_tick(), simulation_tick(0));
        ASSERT_EQ(world.sim.get_players().get_all_players().size(), 2u);
        for (const player* each : world.sim.get_players().get_all_players())
        {
            EXPECT_EQ(each->command_state.assets, (asset_values{1000.f, 400.f, 200.f}));
            EXPECT_EQ(each->command_state.exotic_counts[0], 3u);
            // The first statistics snapshot.
            EXPECT_EQ(const_cast<player*>(each)->statistics.get_snapshots().size(), 1u);
        }
        EXPECT_EQ(velk::testing::get_test_gravity_wells(world).size(), 3u);
        EXPECT_GT(world.sim.get_galaxy_radius(), 0.0);
    }

    // A game started from the scenario makes its players from the seats as a new game does: held seats only,
    // teammates allied, computer players switched on, an audit line per player, the first auction time drawn.
    TEST(scenario_setup, a_new_game_makes_the_players_of_the_held_seats)
    {
        const temp_folder folder;
        {
            test_world world(test_world_options::not_set_up());
            world.sim.open_audit_log(folder / "audit.log");
            scenario from = make_test_scenario();
            lobby_player_slots slots = make_test_player_slots(3);
            slots[1].status = player_slot_status::closed;
            slots[2].status = player_slot_status::ai;
            slots[2].ai_difficulty = 3;
            slots[0].team_index = player_index(1);
            slots[2].team_index = player_index(1);
            world.sim.load_scenario_details(from, 7, slots, simulation_options{}, {});

            simulation_players& players = world.sim.get_players();
            ASSERT_EQ(players.get_playable_players().size(), 2u);
            EXPECT_EQ(players.get_player(player_index(1)), nullptr);
            player* const first = players.get_player(player_index(0));
            player* const third = players.get_player(player_index(2));
            ASSERT_NE(first, nullptr);
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(first->get_definition(), &velk::testing::test_world_data::get().player("test_player_starting"));
            EXPECT_EQ(first->get_human_state(), player_human_state::connected);
            EXPECT_FALSE(first->ai.is_enabled());
            EXPECT_TRUE(third->ai.is_enabled());
            EXPECT_EQ(third->ai.get_difficulty(), 3u);
            for (const auto type :
                 {player_alliance_type::cease_fire, player_alliance_type::share_vision, player_alliance_type::synergy})
            {
                EXPECT_TRUE(first->alliances.has_alliance(type, player_index(2)));
                EXPECT_TRUE(third->alliances.has_alliance(type, player_index(0)));
            }
            // The test uniforms give the auctions no cooldown.
            EXPECT_EQ(players.get_npc_auctions_manager().next_auction_time, 0.0);
            // The starting assets still come with the scenario's own set-up.
            EXPECT_EQ(third->command_state.assets, (asset_values{1000.f, 400.f, 200.f}));
            world.teardown();
        }
        const std::string log = velk::testing::read_file_bytes(folder / "audit.log");
        EXPECT_NE(log.find("Creating player(0) : human name='Player 0' pick=test_player_starting team=1 ai=0/0\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Creating player(2) : ai name='Player 2' pick=test_player_starting team=1 ai=3/0\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("Creating player(1)"), std::string::npos);
    }

    TEST(scenario_setup, both_scripts_set_each_player_up_in_the_order_they_were_added)
    {
        const temp_folder folder;
        const std::filesystem::path extra = folder / "extra.lua";
        std::ofstream(extra) << "setup_player";
        test_world world(test_world_options::not_set_up());
        test_script_runner runner;
        world.sim.get_scripts().set_runner(&runner);
        scenario from = make_test_scenario("setup_scenario setup_player");
        load_test_scenario(world, from, extra);

        const std::string extra_name = extra.string();
        EXPECT_EQ(runner.calls, (std::vector<std::string>{
                                    "test_scenario/scenario.lua:setup_scenario",
                                    "test_scenario/scenario.lua:setup_player:0",
                                    extra_name + ":setup_player:0",
                                    "test_scenario/scenario.lua:setup_player:1",
                                    extra_name + ":setup_player:1",
                                }));
        EXPECT_EQ(world.sim.get_scripts().get_script_names(),
                  (std::vector<std::string>{"test_scenario/scenario.lua", extra_name}));
    }

    TEST(scenario_setup, a_setup_reads_back_as_written_and_an_absent_one_replaces_a_held_one)
    {
        std::optional<scenario_setup> written = scenario_setup{};
        written->scenario = resource_id(std::string("test_scenario"));
        written->player_slots = make_test_player_slots(2);
        written->player_slots[1].connection_id = 5;
        written->player_slots[1].pick.is_random = true;
        written->player_slots[1].visuals.icon_index = 4;
        written->player_slots[1].visuals.use_minimal_team_color = true;
        written->random_seed = named_integral<u64>(99);
        written->simulation_options.float_options[0] = 2.5f;
        json_string_writer writer;
        serialize_scenario_setup(writer.get_serializer(), "scenario_setup", written);
        const std::string text = writer.get_string();

        json_string_reader reader(text, false);
        std::optional<scenario_setup> read;
        serialize_scenario_setup(reader.get_serializer(), "scenario_setup", read);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->scenario, written->scenario);
        for (std::size_t i = 0; i < read->player_slots.size(); ++i)
        {
            EXPECT_EQ(read->player_slots[i].name, written->player_slots[i].name);
            EXPECT_EQ(read->player_slots[i].connection_id, written->player_slots[i].connection_id);
            // A game started again from its setup makes the same players.
            EXPECT_EQ(read->player_slots[i].status, written->player_slots[i].status);
            EXPECT_EQ(read->player_slots[i].pick.is_random, written->player_slots[i].pick.is_random);
            EXPECT_EQ(read->player_slots[i].pick.definition.get_id(),
                      written->player_slots[i].pick.definition.get_id());
            EXPECT_EQ(read->player_slots[i].visuals, written->player_slots[i].visuals);
        }
        EXPECT_EQ(read->random_seed, written->random_seed);
        EXPECT_EQ(read->simulation_options.float_options, written->simulation_options.float_options);

        json_string_reader empty_reader("{}", false);
        serialize_scenario_setup(empty_reader.get_serializer(), "scenario_setup", read);
        EXPECT_FALSE(read.has_value());
    }

    TEST(simulation_summary, counts_units_by_definition_in_first_met_order_and_writes_its_json_form)
    {
        test_world world;
        player* owner = world.add_player(0);
        unit* well = world.place_gravity_well({});
        world.create_unit("test_ship", well, owner);
        world.create_unit("test_carrier", well, owner);
        world.create_unit("test_ship", well, owner);
        owner->statistics.gross_damage_dealt = 12.5f;

        simulation_summary summary = make_simulation_summary(world.sim);
        ASSERT_EQ(summary.players.size(), 1u);
        const simulation_summary_player& entry = summary.players[0];
        ASSERT_EQ(entry.units.size(), 2u);
        EXPECT_EQ(entry.units[0].def_name, "test_ship");
        EXPECT_EQ(entry.units[0].count, 2u);
        EXPECT_EQ(entry.units[1].def_name, "test_carrier");
        EXPECT_EQ(entry.units[1].count, 1u);
        // No samples of idle time.
        EXPECT_EQ(entry.average_weapon_idle_time, 0.f);

        owner->statistics.accumulated_weapon_idle_time = 3.f;
        owner->statistics.weapon_idle_time_count = 2;
        EXPECT_EQ(make_simulation_summary(world.sim).players[0].average_weapon_idle_time, 1.5f);

        summary.players[0].name = u"Ada";
        json_string_writer writer;
        serialize(writer.get_serializer(), summary);
        EXPECT_EQ(writer.get_string(), "{\n"
                                       "    \"time\": 0.0,\n"
                                       "    \"players\": [\n"
                                       "        {\n"
                                       "            \"name\": \"Ada\",\n"
                                       "            \"units\": [\n"
                                       "                {\n"
                                       "                    \"def_name\": \"test_ship\",\n"
                                       "                    \"count\": 2\n"
                                       "                },\n"
                                       "                {\n"
                                       "                    \"def_name\": \"test_carrier\",\n"
                                       "                    \"count\": 1\n"
                                       "                }\n"
                                       "            ],\n"
                                       "            \"gross_damage_dealt\": 12.50,\n"
                                       "            \"overkill_damage_dealt\": 0.0,\n"
                                       "            \"average_weapon_idle_time\": 0.0\n"
                                       "        }\n"
                                       "    ]\n"
                                       "}");
    }
} // namespace velk
