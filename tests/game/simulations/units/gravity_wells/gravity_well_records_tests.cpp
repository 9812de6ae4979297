#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/gravity_wells/unit_count_entry.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        std::string write_unit_count_entry(test_world& world, unit_count_entry& entry)
        {
            json_string_writer w;
            serializer& s = w.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false);
            s.set_params(&params);
            serialize(s, entry);
            simulation_serializer_params::remove(s);
            return w.get_string();
        }

        unit_count_entry read_unit_count_entry(test_world& world, const std::string& text)
        {
            json_string_reader r(text, true);
            serializer& s = r.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
            s.set_params(&params);
            unit_count_entry entry;
            serialize(s, entry);
            simulation_serializer_params::remove(s);
            EXPECT_EQ(r.get_reader().get_error_count(), 0u) << text;
            return entry;
        }

        TEST(gravity_well_records_test, a_unit_count_entry_round_trips_and_sums_names_not_indices)
        {
            test_world world;
            unit_count_entry entry;
            entry.unit_definition = &world.get_unit_definition("test_ship");
            entry.player_index = player_index(3);
            entry.count = 5;
            const std::string text = write_unit_count_entry(world, entry);
            EXPECT_EQ(text.find("special_operation_unit_kind_index"), std::string::npos) << text;
            EXPECT_EQ(read_unit_count_entry(world, text), entry);

            entry.special_operation_unit_kind_index = named_integral<u64>(0x1'0000'0002u);
            EXPECT_EQ(read_unit_count_entry(world, write_unit_count_entry(world, entry)), entry);
            // "test_ship": the characters weighted 1 to 9, the kind's low 32 bits, the index, F(5).
            u32 name = 0;
            const std::string id = "test_ship";
            for (std::size_t i = 0; i < id.size(); ++i)
            {
                name += static_cast<u32>(static_cast<signed char>(id[i])) * static_cast<u32>(i + 1);
            }
            EXPECT_EQ(make_checksum(entry), name + 2u + 3u + fletcher32_of(u64{5}));
        }

        TEST(gravity_well_records_test, the_state_keeps_the_keys_as_written)
        {
            test_world world;
            world.add_player(0);
            world.place_small_galaxy();
            const std::string text = velk::testing::write_state_json(world);
            for (const char* key : {"\"phase_lanes_by_type\"", "\"normal\"", "\"stabilized_gravity_wells\"",
                                    "\"_initial_orbit_angular_speed\"", "\"_rotation_axis\"", "\"move_area_datas\"",
                                    "\"player_data_array\"", "\"unit_groups\"", "\"alive_owned_units\""})
            {
                EXPECT_NE(text.find(key), std::string::npos) << key;
            }
        }
    } // namespace
} // namespace velk
