#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/entity_ptr_serialization_fixup_table.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/gravity_wells/unit_count_entry.h"
#include "game/simulations/units/tags/unit_counts_by_tag.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

        std::string write_jump_node(test_world& world, std::optional<gravity_well_jump_node>& node)
        {
            json_string_writer w;
            serializer& s = w.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false);
            s.set_params(&params);
            serialize_optional_gravity_well_jump_node(s, "jump_node", node);
            simulation_serializer_params::remove(s);
            return w.get_string();
        }

        // The node read from the text with its well resolved; the reader's error count.
        u64 read_jump_node(test_world& world, const std::string& text, std::optional<gravity_well_jump_node>& node)
        {
            json_string_reader r(text, true);
            serializer& s = r.get_serializer();
            simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
            s.set_params(&params);
            serialize_optional_gravity_well_jump_node(s, "jump_node", node);
            simulation_serializer_params::remove(s);
            simulation& sim = world.sim;
            EXPECT_TRUE(params.entity_ptr_serialization_fixup_table->resolve(
                sim.get_units().get_registry(), sim.get_players().get_registry(), sim.get_weapons(),
                sim.get_units().get_formations().get_registry(), sim.get_buffs().get_registry(),
                sim.get_abilities().get_registry(), sim.get_research_subjects(), sim.get_unit_items()));
            return r.get_reader().get_error_count();
        }

        TEST(gravity_well_records_test, a_jump_node_round_trips_with_its_well_and_refuses_non_finite_numbers)
        {
            test_world world;
            unit* well = world.place_gravity_well({});
            unit* ship = world.create_unit("test_ship", well, nullptr, {});
            std::optional<gravity_well_jump_node> node = gravity_well_jump_node{};
            node->capsule.axis.origin = {1.5f, 0.f, -2.f};
            node->capsule.axis.direction_with_magnitude = {300.f, 0.f, 400.f};
            node->capsule.radius = 25.f;
            node->gravity_well = well;
            const std::string text = write_jump_node(world, node);
            for (const char* key : {"\"capsule\"", "\"axis\"", "\"origin\"", "\"direction_with_magnitude\"",
                                    "\"radius\"", "\"gravity_well\""})
            {
                EXPECT_NE(text.find(key), std::string::npos) << key << text;
            }
            std::optional<gravity_well_jump_node> read;
            EXPECT_EQ(read_jump_node(world, text, read), 0u);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->capsule.axis.origin, node->capsule.axis.origin);
            EXPECT_EQ(read->capsule.axis.direction_with_magnitude, node->capsule.axis.direction_with_magnitude);
            EXPECT_EQ(read->capsule.radius, 25.f);
            EXPECT_EQ(read->gravity_well, well);
            EXPECT_TRUE(is_loaded_gravity_well_jump_node_valid(*read));

            // No node stays none; a node naming a ship is not a valid one.
            std::optional<gravity_well_jump_node> none;
            EXPECT_EQ(read_jump_node(world, write_jump_node(world, none), read), 0u);
            EXPECT_FALSE(read.has_value());
            node->gravity_well = ship;
            EXPECT_EQ(read_jump_node(world, write_jump_node(world, node), read), 0u);
            EXPECT_FALSE(is_loaded_gravity_well_jump_node_valid(*read));

            // A radius beyond every finite value is a reader error.
            std::string infinite = text;
            const std::size_t radius = infinite.find("\"radius\": ") + 10;
            infinite.replace(radius, infinite.find_first_of(",\n}", radius) - radius, "1e999");
            EXPECT_GT(read_jump_node(world, infinite, read), 0u) << infinite;
        }

        TEST(gravity_well_records_test, tag_counts_read_their_twenty_counts_and_refuse_negative_ones)
        {
            const auto read_counts = [](const std::string& counts, unit_counts_by_tag& read) {
                json_string_reader r("{\"unit_counts_by_tag\": {\"unit_counts\": [" + counts + "]}}", true);
                serialize_unit_counts_by_tag(r.get_serializer(), "unit_counts_by_tag", read);
                return r.get_reader().get_error_count();
            };
            std::string counts = "2";
            for (int i = 1; i < 20; ++i)
            {
                counts += ", 0";
            }
            unit_counts_by_tag read;
            EXPECT_EQ(read_counts(counts, read), 0u);
            EXPECT_FALSE(read.is_empty());
            // F(2) = 0x80002 at position 1; F(0) = 0xffffffff at positions 2 to
            // 20, which wraps to -209.
            EXPECT_EQ(make_checksum_unit_counts_by_tag(read), 0x80002u - 209u);

            json_string_writer w;
            serialize_unit_counts_by_tag(w.get_serializer(), "unit_counts_by_tag", read);
            unit_counts_by_tag written;
            json_string_reader r(w.get_string(), true);
            serialize_unit_counts_by_tag(r.get_serializer(), "unit_counts_by_tag", written);
            EXPECT_EQ(make_checksum_unit_counts_by_tag(written), make_checksum_unit_counts_by_tag(read));

            // Text holds no negative counts; a binary stream may.
            std::vector<u8> bytes(4 + 20 * 8, 0);
            bytes[4] = 5;
            for (std::size_t i = 4 + 19 * 8; i < bytes.size(); ++i)
            {
                bytes[i] = 0xff;
            }
            auto owned = std::make_unique<u8[]>(bytes.size());
            std::memcpy(owned.get(), bytes.data(), bytes.size());
            memory_stream input(std::move(owned), bytes.size());
            binary_stream_reader binary(input, "counts", true);
            serializer s(binary);
            serialize_unit_counts_by_tag(s, "unit_counts_by_tag", read);
            EXPECT_EQ(binary.get_error_count(), 1u);
            EXPECT_EQ(make_checksum_unit_counts_by_tag(read),
                      make_checksum_unit_counts_by_tag(written) + fletcher32_of(i64{5}) - 0x80002u);
        }

        TEST(gravity_well_records_test, the_state_keeps_the_keys_as_written)
        {
            test_world world;
            world.add_player(0);
            world.place_small_galaxy();
            const std::string text = velk::testing::write_state_json(world);
            for (const char* key :
                 {"\"unit_counts_by_tag\"", "\"unit_counts\"", "\"phase_lanes_by_type\"", "\"normal\"",
                  "\"stabilized_gravity_wells\"", "\"_initial_orbit_angular_speed\"", "\"_rotation_axis\"",
                  "\"move_area_datas\"", "\"player_data_array\"", "\"unit_groups\"", "\"alive_owned_units\""})
            {
                EXPECT_NE(text.find(key), std::string::npos) << key;
            }
        }
    } // namespace
} // namespace velk
