#include "engine/serialization/bitbuffer_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/serialization/simulation_state_data.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/checksums/string_stream.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace velk::testing
{
    namespace
    {
        // The text with the first occurrence of from after the anchor
        // replaced.
        std::string replace_after(std::string text, const std::string& anchor, const std::string& from,
                                  const std::string& to)
        {
            const std::size_t start = text.find(anchor);
            const std::size_t at = text.find(from, start == std::string::npos ? 0 : start);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
            {
                text.replace(at, from.size(), to);
            }
            return text;
        }

        // The keys of the root object of a JSON text, in order.
        std::vector<std::string> get_root_keys(const std::string& text)
        {
            std::vector<std::string> keys;
            int depth = 0;
            for (std::size_t i = 0; i < text.size(); ++i)
            {
                if (text[i] == '"')
                {
                    const std::size_t end = text.find('"', i + 1);
                    if (depth == 1 && text.compare(end + 1, 1, ":") == 0)
                    {
                        keys.push_back(text.substr(i + 1, end - i - 1));
                    }
                    i = end;
                }
                depth += text[i] == '{' || text[i] == '[' ? 1 : text[i] == '}' || text[i] == ']' ? -1 : 0;
            }
            return keys;
        }

        // A refused read leaves the world as constructed, so that it can
        // read again.
        void expect_constructed(const test_world& world)
        {
            EXPECT_FALSE(world.sim.is_setup());
            EXPECT_FALSE(world.sim.peek_random_stream().is_valid());
            EXPECT_TRUE(world.sim.get_units().get_all_units().empty());
            EXPECT_TRUE(world.sim.get_players().get_all_players().empty());
        }

        u64 count_state_bits(test_world& world)
        {
            bitbuffer_writer counter = bitbuffer_writer::make_counting();
            write_simulation_state(test_world_data::get().factories(), counter, world.sim);
            return counter.get_bit_position();
        }
    } // namespace

    TEST(simulation_state_test, the_walk_stores_its_23_members_in_order)
    {
        test_world world;
        populate_determinism_world(world);
        // An unset game-over tick is left out.
        EXPECT_EQ(write_state_json(world).find("game_over_tick"), std::string::npos);
        world.sim.on_game_over();
        std::vector<std::string> keys = get_root_keys(write_state_json(world));
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.front(), "version");
        keys.erase(keys.begin());
        EXPECT_EQ(keys, (std::vector<std::string>{"random_seed",
                                                  "random_stream",
                                                  "time",
                                                  "game_over_tick",
                                                  "options",
                                                  "units",
                                                  "players",
                                                  "player_missions",
                                                  "weapons",
                                                  "buffs",
                                                  "abilities",
                                                  "research_subjects",
                                                  "unit_items",
                                                  "stabilized_gravity_wells",
                                                  "unit_physics_data_manager",
                                                  "global_path_finder",
                                                  "pending_damage_manager",
                                                  "pending_planet_bombing_manager",
                                                  "skybox",
                                                  "galaxy_center",
                                                  "galaxy_radius",
                                                  "initial_phase_lane_stats",
                                                  "is_player_victory_enabled"}));
        EXPECT_NE(write_state_json(world).find("\"global_path_finder\": {}"), std::string::npos);
    }

    TEST(simulation_state_test, refuses_bad_states_naming_the_field_and_stays_ready_for_another)
    {
        test_world original;
        populate_determinism_world(original);
        run_determinism_ticks(original, 30);
        const std::string text = write_state_json(original);
        const std::string ship = "\"def\": \"test_ship\"";
        // The bombings fall on the first planet; unit 0 is a gravity well.
        const std::string bombed_planet =
            fmt::format("\"destination_planet\": {}", original.sim.get_pending_planet_bombing_manager()
                                                          .get_pending_planet_bombings()
                                                          .front()
                                                          .destination_planet->get_id()
                                                          .raw_value());
        ASSERT_TRUE(original.sim.get_units().find_unit(entity_id(0))->is_gravity_well());
        // Each case: the edited text and a piece of the reason.
        const std::pair<std::string, std::string> cases[] = {
            {replace_after(text, "\"galaxy_center\"", "0.0,", ""),
             "static array size mismatch. key=galaxy_center expected_size=3 actual_size=2"},
            {replace_after(text, "", "\"version\": 2", "\"version\": 1"), "different serialization version"},
            {replace_after(text, ship, "\"owner_player\": 0", "\"owner_player\": 77"),
             "refers to entities that it does not hold"},
            {replace_after(text, ship, "\"current_gravity_well\": 0", "\"current_gravity_well\": 10"),
             "current_gravity_well of unit"},
            {replace_after(text, ship, "\"index\": ", "\"index\": 6"), "physics_data_handle of unit"},
            {replace_after(text, "\"pending_damage_manager\"", "\"pending_damages\": []", "\"pending_damages\": [{}]"),
             "records that are not kept yet. key=pending_damages count=1"},
            {replace_after(text, "\"random_stream\"", "\"s0\"", "\"s9\""), "key not found"},
            {replace_after(text, "\"pending_planet_bombings\"", bombed_planet, "\"destination_planet\": 0"),
             "a bombing's destination is not a planet"},
        };
        for (const auto& [edited, reason] : cases)
        {
            test_world loaded(test_world_options::not_set_up());
            std::string error;
            {
                handler_recorder recorder(error_handler_result::skip, true);
                EXPECT_FALSE(read_state_json(loaded, edited, &error));
            }
            EXPECT_NE(error.find(reason), std::string::npos) << error;
            expect_constructed(loaded);
            ASSERT_TRUE(read_state_json(loaded, text, &error)) << error;
            EXPECT_EQ(find_simulation_differences(original.sim, loaded.sim), std::vector<std::string>{});
        }

        // A physics index that is the "no index" sentinel is refused as data,
        // before it can become a handle.
        std::string sentinel = text;
        const std::size_t index_at = sentinel.find("\"index\": ", sentinel.find(ship)) + 9;
        sentinel.replace(index_at, sentinel.find_first_not_of("0123456789", index_at) - index_at, "4294967295");
        test_world loaded(test_world_options::not_set_up());
        std::string error;
        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_FALSE(read_state_json(loaded, sentinel, &error));
        EXPECT_NE(error.find("physics_data_handle: index out of range"), std::string::npos) << error;
        EXPECT_TRUE(recorder.asserts().empty());
    }

    TEST(simulation_state_test, truncated_or_overlong_state_data_is_refused)
    {
        test_world original;
        populate_determinism_world(original);
        const std::vector<u8> data = write_state_data(original);
        for (const std::size_t size : {std::size_t{0}, std::size_t{1}, data.size() / 2, data.size() - 1})
        {
            test_world loaded(test_world_options::not_set_up());
            std::string error;
            handler_recorder recorder(error_handler_result::skip, true);
            EXPECT_FALSE(read_state_data(loaded, std::vector<u8>(data.begin(), data.begin() + size), &error));
            EXPECT_NE(error.find("field="), std::string::npos) << error;
            expect_constructed(loaded);
        }
        std::vector<u8> longer = data;
        longer.push_back(0);
        test_world loaded(test_world_options::not_set_up());
        std::string error;
        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_FALSE(read_state_data(loaded, longer, &error));
        EXPECT_NE(error.find("1 bytes more than its walk"), std::string::npos) << error;
        std::string truncated_error;
        EXPECT_FALSE(read_state_data(loaded, std::vector<u8>(data.begin(), data.end() - 1), &truncated_error));
        EXPECT_NE(truncated_error.find("no more bits available to read"), std::string::npos) << truncated_error;
    }

    TEST(simulation_state_test, state_data_takes_whole_bytes_of_its_bits)
    {
        // Ships add bits until both a whole and a just-over count of bytes
        // have been seen; three auto-cast switches of abilities, one bit
        // each, are measured with none to all of them on so that every
        // remainder can come up.
        bool has_seen_whole = false;
        bool has_seen_one_over = false;
        test_world world;
        world.place_gravity_well({});
        std::vector<ability*> switches;
        for (int i = 0; i < 64 && !(has_seen_whole && has_seen_one_over); ++i)
        {
            create_unit_params params = world.make_params(i % 2 == 0 ? "test_rally_point" : "test_ship");
            if (i % 3 == 0)
            {
                params.name = std::string(static_cast<std::size_t>(i % 5), 'x');
            }
            unit* const created = world.stage_unit(params);
            world.commit();
            while (switches.size() < 3)
            {
                switches.push_back(world.sim.get_abilities().create_ability(
                    test_world_data::get().factories().ability.get_definition(resource_id("test_levelled_ability"))));
                created->get_abilities().get_abilities().push_back(switches.back());
            }
            for (std::size_t on = 0; on <= switches.size(); ++on)
            {
                for (std::size_t k = 0; k < switches.size(); ++k)
                {
                    switches[k]->set_is_auto_cast_enabled(k < on);
                }
                const u64 bits = count_state_bits(world);
                const u64 bytes = write_state_data(world).size();
                EXPECT_EQ(bytes, (bits + 7) / 8);
                has_seen_whole |= bits % 8 == 0;
                has_seen_one_over |= bits % 8 == 1;
                if (bits % 8 == 0)
                {
                    EXPECT_EQ(bytes * 8, bits);
                }
                if (bits % 8 == 1)
                {
                    EXPECT_EQ(bytes * 8, bits + 7);
                }
            }
        }
        EXPECT_TRUE(has_seen_whole);
        EXPECT_TRUE(has_seen_one_over);
    }

    TEST(simulation_state_test, a_state_without_players_loads_with_a_bucket_multiplier_of_0)
    {
        test_world original;
        original.place_gravity_well({});
        test_world loaded(test_world_options::not_set_up());
        std::string error;
        ASSERT_TRUE(read_state_data(loaded, write_state_data(original), &error)) << error;
        EXPECT_EQ(loaded.sim.get_players().get_ai_update_buckets().get_bucket_multiplier(), 0u);

        test_world with_players;
        populate_determinism_world(with_players);
        test_world loaded_with_players(test_world_options::not_set_up());
        ASSERT_TRUE(read_state_data(loaded_with_players, write_state_data(with_players), &error)) << error;
        // 500 buckets of the AI over six players.
        EXPECT_EQ(loaded_with_players.sim.get_players().get_ai_update_buckets().get_bucket_multiplier(), 500u / 6);
    }

    TEST(simulation_state_test, checksum_of_an_empty_simulation_at_minimal_and_none)
    {
        test_world world;
        string_stream text;
        checksum_trace trace(&text);
        const simulation_checksum minimal = world.sim.make_checksum(simulation_checksum_quality::minimal, &trace);
        EXPECT_EQ(minimal.quality, simulation_checksum_quality::minimal);
        EXPECT_EQ(minimal.tick, simulation_tick(0));
        EXPECT_EQ(minimal.physics, fletcher32_of(u64{0}));
        EXPECT_EQ(minimal.pending, fletcher32_of(u64{0}) + fletcher32_of(u64{0}));
        EXPECT_EQ(minimal.formations, 0u);
        EXPECT_EQ(minimal.planet_modules, 0u);
        EXPECT_EQ(minimal.collisions, 0u);
        const std::vector<std::string> lines = split_trace_lines(text.text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "make_checksum. tick=0 , quality=minimal");
        EXPECT_NE(std::find(lines.begin(), lines.end(), "game_over_tick:4294967295"), lines.end());

        text.text.clear();
        const simulation_checksum none = world.sim.make_checksum(simulation_checksum_quality::none, &trace);
        EXPECT_EQ(none, simulation_checksum{});
        EXPECT_EQ(text.text, "make_checksum. tick=0 , quality=none\n");
        EXPECT_TRUE(world.sim.make_unit_physics_checksums(simulation_checksum_quality::none).entries.empty());
    }

    TEST(simulation_state_test, the_game_over_tick_and_the_scalars_make_up_other)
    {
        test_world world;
        world.run_ticks(3);
        const u32 before = world.sim.make_checksum(simulation_checksum_quality::minimal, nullptr).other;
        world.sim.on_game_over();
        const u32 after = world.sim.make_checksum(simulation_checksum_quality::minimal, nullptr).other;
        // 0xFFFFFFFF while the game is on, the tick (3) once it is over.
        EXPECT_EQ(after - before, 3u - 0xFFFFFFFFu);
    }

    TEST(simulation_state_test, dead_units_count_by_their_place_in_the_queues_at_full_quality_only)
    {
        test_world world;
        for (int i = 0; i < 6; ++i)
        {
            world.create_unit("test_rally_point");
        }
        simulation_units& units = world.sim.get_units();
        const auto dead_units_line = [&units]() {
            string_stream text;
            checksum_trace trace(&text);
            units.make_checksum(simulation_checksum_quality::full, &trace);
            const std::vector<std::string> lines = split_trace_lines(text.text);
            const auto found = std::find_if(lines.begin(), lines.end(),
                                            [](const std::string& line) { return line.starts_with("dead_units:"); });
            return found != lines.end() ? *found : std::string();
        };
        const u32 minimal_before = units.make_checksum(simulation_checksum_quality::minimal, nullptr);
        for (const auto& [order, expected] :
             {std::pair{std::vector<u32>{3, 5}, "dead_units:13"}, std::pair{std::vector<u32>{5, 3}, "dead_units:11"}})
        {
            units._dead_units_to_release.clear();
            for (const u32 id : order)
            {
                units._dead_units_to_release.push_back(units.find_unit(entity_id(id)));
            }
            EXPECT_EQ(dead_units_line(), expected);
            EXPECT_EQ(units.make_checksum(simulation_checksum_quality::minimal, nullptr), minimal_before);
        }
        units._dead_units_to_release.clear();
    }

    TEST(simulation_state_test, teardown_commits_what_is_still_staged_and_releases_everything)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        create_unit_params params = world.make_params("test_ship");
        params.current_gravity_well = well;
        unit* const staged = world.stage_unit(params);
        const std::string text = staged->to_string();
        {
            handler_recorder recorder;
            world.teardown();
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{fmt::format("_staged_create_units not empty! (1) {}", text)});
        }
        EXPECT_TRUE(world.sim.get_units().get_all_units().empty());
        EXPECT_TRUE(world.sim.get_units()._gravity_wells.empty());
        const std::vector<std::string>& events = world.listener.events();
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& event) { return event.starts_with("created"); }),
                  2);
    }
} // namespace velk::testing
