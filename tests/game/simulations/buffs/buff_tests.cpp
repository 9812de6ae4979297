#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/buffs/simulation_buffs.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/buffs/unit_buffs.h"
#include "game/simulations/units/buffs/unit_buffs_displacement.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        // A buff read or written as saved-state text.
        struct buff_test_state
        {
            buff* value;
        };

        void serialize(serializer& s, buff_test_state& state)
        {
            state.value->serialize(s);
        }

        // Reads the buff's saved text with its entity references resolved
        // against the world; answers the reader's errors.
        std::vector<std::string> read_buff_state(testing::test_world& world, const std::string& text, buff& read)
        {
            json_string_reader r(text, true);
            r.get_reader().set_log_errors_only(true);
            serializer& s = r.get_serializer();
            simulation_serializer_params params(&testing::test_world_data::get().factories(), &world.sim, true);
            s.set_params(&params);
            read.serialize(s);
            simulation_serializer_params::remove(s);
            simulation& sim = world.sim;
            EXPECT_TRUE(params.entity_ptr_serialization_fixup_table->resolve(
                sim.get_units().get_registry(), sim.get_players().get_registry(), sim.get_weapons(),
                sim.get_units().get_formations().get_registry(), sim.get_buffs().get_registry(),
                sim.get_abilities().get_registry(), sim.get_research_subjects(), sim.get_unit_items()));
            return r.get_reader().get_errors();
        }
    } // namespace

    TEST(buff_test, names_itself_with_its_status_definition_and_id)
    {
        buff_definition definition{resource_id("buff_shield"), {}};
        buff shield{definition};
        shield.set_id(entity_id(3));
        EXPECT_EQ(shield.to_string(), "<buff(pending : buff_shield)[3]>");
        shield.set_buff_status(buff_status::dead);
        EXPECT_EQ(shield.to_string(), "<buff(dead : buff_shield)[3]>");
    }

    TEST(buff_test, time_action_counters_travel_as_an_array_of_exactly_three)
    {
        time_action_execution_state state{{1, -2, 3}};
        json_string_writer writer;
        serialize_time_action_execution_state(writer.get_serializer(), state);
        const std::string text = writer.get_string();
        EXPECT_EQ(text, "{\n    \"time_action_execution_interval_count\": [1, -2, 3]\n}");

        const bool report_unused_keys = true;
        json_string_reader reader(text, report_unused_keys);
        time_action_execution_state read;
        serialize_time_action_execution_state(reader.get_serializer(), read);
        EXPECT_EQ(read._time_action_execution_interval_count, state._time_action_execution_interval_count);

        json_string_reader short_array("{\"time_action_execution_interval_count\": [1, 2]}", report_unused_keys);
        serialize_time_action_execution_state(short_array.get_serializer(), read);
        EXPECT_EQ(short_array.get_reader().get_errors()[0],
                  "static array size mismatch. key=time_action_execution_interval_count expected_size=3 actual_size=2");
    }

    TEST(buff_test, the_first_spawner_checksums_saves_and_forgets_a_released_unit)
    {
        testing::test_world world;
        player* const owner = world.add_player(0);
        unit* const well = world.place_gravity_well({});
        create_unit_params params = world.make_params("test_ship", {0.0, 0.0, 0.0});
        params.current_gravity_well = well;
        params.owner_player = owner;
        params.random_skin_offset = 7;
        unit* const spawner = world.stage_unit(params);
        world.commit();

        EXPECT_EQ(make_checksum(first_spawner{nullptr, nullptr, nullptr, 7}), 7u);
        const first_spawner made = first_spawner::make(*spawner);
        EXPECT_EQ(make_checksum(made),
                  7u + spawner->get_id().raw_value() + checksum_text("test_ship") + owner->get_id().raw_value());

        unit* const carrier = world.create_unit("test_ship", well);
        buff* const mark =
            world.sim.get_buffs().create_buff(testing::test_world_data::get().buff("test_buff"), *carrier);
        mark->set_first_spawner(made);
        mark->pending_to_active_time = 2.5;
        u32 checksum = 0;
        mark->make_checksum(checksum, nullptr);
        // No level (255), no data source, no spell power.
        EXPECT_EQ(checksum, static_cast<u32>(buff_status::pending) + fletcher32_of(2.5) + 255u + make_checksum(made) +
                                fletcher32_of(0.f));

        buff_test_state written{mark};
        const std::string text = testing::write_state_text(world, written);
        buff read{testing::test_world_data::get().buff("test_buff")};
        EXPECT_TRUE(read_buff_state(world, text, read).empty()) << text;
        EXPECT_EQ(read.get_first_spawner().unit, spawner);
        EXPECT_EQ(read.get_first_spawner().unit_definition, spawner->get_definition());
        EXPECT_EQ(read.get_first_spawner().owner_player, owner);
        EXPECT_EQ(read.get_first_spawner().random_skin_offset, 7);
        EXPECT_EQ(read.pending_to_active_time, 2.5);

        // A status past dead is refused and the status stays.
        std::string beyond = text;
        beyond.replace(beyond.find("\"buff_status\": 0"), 16, "\"buff_status\": 3");
        buff refused{testing::test_world_data::get().buff("test_buff")};
        EXPECT_EQ(read_buff_state(world, beyond, refused),
                  std::vector<std::string>{"enum out of range. key=buff_status value=3"});
        EXPECT_EQ(refused.get_buff_status(), buff_status::pending);

        world.sim.get_units().stage_release_unit(*spawner);
        world.commit();
        EXPECT_EQ(mark->get_first_spawner().unit, nullptr);
        EXPECT_EQ(mark->get_first_spawner().unit_definition, &world.get_unit_definition("test_ship"));
        EXPECT_EQ(mark->get_first_spawner().owner_player, owner);
        EXPECT_EQ(mark->get_first_spawner().random_skin_offset, 7);
    }

    TEST(buff_test, a_living_buff_keeps_its_unit_apart_from_its_first_spawner)
    {
        testing::test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const pusher = world.create_unit("test_ship", well);
        unit* const other = world.create_unit("test_ship", well);
        const buff_definition& keeps_apart = testing::test_world_data::get().buff("test_buff");
        ASSERT_TRUE(keeps_apart.disable_collision_displacement_with_first_spawner);
        buff_definition lets_push{resource_id("lets_push"), {}};
        lets_push.disable_collision_displacement_with_first_spawner = false;
        const f64 now = 10.0;
        struct row
        {
            const char* name;
            const buff_definition* definition;
            unit* spawner;
            buff_status status;
            f64 start;
            bool is_pending;
            bool keeps_apart;
        };
        for (const row& each : {
                 row{"pending, its time come", &keeps_apart, pusher, buff_status::pending, now, true, true},
                 row{"pending, its time to come", &keeps_apart, pusher, buff_status::pending, now + 0.1, true, false},
                 row{"pending, made dead", &keeps_apart, pusher, buff_status::dead, now, true, false},
                 row{"active", &keeps_apart, pusher, buff_status::active, now + 5.0, false, true},
                 row{"dead", &keeps_apart, pusher, buff_status::dead, now, false, false},
                 row{"spawned by another unit", &keeps_apart, other, buff_status::active, now, false, false},
                 row{"spawned by no unit", &keeps_apart, nullptr, buff_status::active, now, false, false},
                 row{"a definition that lets it be pushed", &lets_push, pusher, buff_status::active, now, false, false},
             })
        {
            buff mark{*each.definition};
            mark.set_buff_status(each.status);
            mark.pending_to_active_time = each.start;
            if (each.spawner != nullptr)
            {
                mark.set_first_spawner(first_spawner::make(*each.spawner));
            }
            unit_buffs buffs;
            (each.is_pending ? buffs.pending_buffs : buffs.active_buffs).push_back(&mark);
            EXPECT_EQ(do_buffs_keep_apart_from_first_spawner(buffs, *pusher, now), each.keeps_apart) << each.name;
        }
        EXPECT_FALSE(do_buffs_keep_apart_from_first_spawner(unit_buffs{}, *pusher, now));
    }
} // namespace velk
