#include "tests/fuzz/support/fuzz_records.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <string>

namespace velk::fuzzing
{
    void serialize(serializer& s, fuzz_records& records)
    {
        serialize(s, "options", records.options);
        serialize(s, "layout", records.layout);
        serialize(s, "range", records.range);
        serialize_optional_float_range(s, "optional_range", records.optional_range);
        begin_object(s, "pattern");
        records.pattern.serialize(s);
        end_object(s);
    }

    void load_fuzz_simulation_state(const u8* data, std::size_t size)
    {
        if (size == 0)
        {
            return;
        }
        const std::vector<u8> content(data + 1, data + size);
        velk::testing::test_world world(velk::testing::test_world_options::not_set_up());
        bool is_loaded = false;
        switch (data[0] % 3)
        {
        case 0:
            is_loaded = velk::testing::read_state_data(world, content);
            break;
        case 1:
            // The stream's version comes first; a short one is the caller's
            // report, not the reader's.
            if (content.size() < 4)
            {
                return;
            }
            is_loaded = velk::testing::read_state_binary(world, content);
            break;
        default:
            is_loaded = velk::testing::read_state_json(world, std::string(content.begin(), content.end()));
            break;
        }
        if (!is_loaded)
        {
            return;
        }
        world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
        world.sim.make_unit_physics_checksums(simulation_checksum_quality::full);
        velk::testing::write_state_data(world);
        world.run_ticks(3);
    }

    std::vector<std::vector<u8>> make_fuzz_simulation_state_seeds(bool is_populated)
    {
        velk::testing::test_world world;
        if (is_populated)
        {
            velk::testing::populate_determinism_world(world);
            velk::testing::run_determinism_ticks(world, 30);
            velk::testing::queue_dead_ships(world, 2);
        }
        std::vector<std::vector<u8>> seeds;
        seeds.push_back(velk::testing::write_state_data(world));
        seeds.back().insert(seeds.back().begin(), 0);
        seeds.push_back(velk::testing::write_state_binary(world));
        seeds.back().insert(seeds.back().begin(), 1);
        const std::string text = velk::testing::write_state_json(world);
        seeds.emplace_back(text.begin(), text.end());
        seeds.back().insert(seeds.back().begin(), 2);
        return seeds;
    }
} // namespace velk::fuzzing
