#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::read_json_text;
        using velk::testing::test_world;
        using velk::testing::write_json_text;

        constexpr simulation_checksum_quality pool_quality = simulation_checksum_quality::full;

        std::vector<unit_physics_data_handle> allocate_many(unit_physics_data_block_pool& pool, u32 count)
        {
            std::vector<unit_physics_data_handle> handles;
            for (u32 i = 0; i < count; ++i)
            {
                handles.push_back(pool.allocate(i + 1, {}, {}));
            }
            return handles;
        }

        std::string write_manager(unit_physics_data_manager& manager)
        {
            return write_json_text([&manager](serializer& s) { serialize_unit_physics_data_manager(s, manager); });
        }

        // The reader's errors of the text read into a fresh manager, and
        // whether the manager stayed empty.
        std::vector<std::string> read_manager(const std::string& text, bool* is_empty = nullptr)
        {
            unit_physics_data_manager manager;
            json_string_reader r(text, false);
            r.get_reader().set_log_errors_only(true);
            serialize_unit_physics_data_manager(r.get_serializer(), manager);
            if (is_empty != nullptr)
            {
                *is_empty = manager.get_block_count() == 0;
            }
            return r.get_reader().get_errors();
        }

        std::string replace_first(std::string text, const std::string& from, const std::string& to)
        {
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? text : text.replace(at, from.size(), to);
        }
    } // namespace

    TEST(unit_physics_data_pool_test, records_are_reused_last_freed_first_in_the_lowest_block_with_room)
    {
        unit_physics_data_block_pool pool;
        std::vector<unit_physics_data_handle> handles = allocate_many(pool, 65);
        EXPECT_EQ(pool.data_blocks.size(), 2u);
        EXPECT_EQ(handles[64].get_index().value(), 64u);
        EXPECT_EQ(pool.free_data_block_indices, (std::set<u64>{1}));

        pool.release(handles[3]);
        pool.release(handles[7]);
        EXPECT_FALSE(handles[3].has_value());
        EXPECT_EQ(pool.free_data_block_indices, (std::set<u64>{0, 1}));
        const unit_physics_data_handle first = pool.allocate(100, {}, {});
        const unit_physics_data_handle second = pool.allocate(101, {}, {});
        EXPECT_EQ(first.get_index().value(), 7u);
        EXPECT_EQ(second.get_index().value(), 3u);
        EXPECT_EQ(first.try_get_ptr(), &pool.data_blocks[0]->data_array[7]);
        // Block 0 is full again; block 1 still has room.
        EXPECT_EQ(pool.free_data_block_indices, (std::set<u64>{1}));
        EXPECT_EQ(pool.get_valid_count(), 65u);
        EXPECT_EQ(first.try_get_ptr()->goal.goal_random_stream.seed_value, 100u);
    }

    TEST(unit_physics_data_pool_test, the_checksum_follows_the_release_order_and_a_free_record_counts_one)
    {
        unit_physics_data_block_pool a;
        unit_physics_data_block_pool b;
        std::vector<unit_physics_data_handle> in_a = allocate_many(a, 8);
        std::vector<unit_physics_data_handle> in_b = allocate_many(b, 8);
        EXPECT_EQ(make_checksum(a, pool_quality), make_checksum(b, pool_quality));
        a.release(in_a[2]);
        a.release(in_a[5]);
        b.release(in_b[5]);
        b.release(in_b[2]);
        EXPECT_NE(make_checksum(a, pool_quality), make_checksum(b, pool_quality));

        // An empty block: 64 free records (each 1 × position) and its queue
        // 0..63 (0 counting 1), then the block itself in the set at position 1.
        unit_physics_data_block_pool empty;
        const unit_physics_data_handle taken = empty.allocate(1, {}, {});
        unit_physics_data_handle released = taken;
        empty.release(released);
        u32 block_sum = 64u * 65u / 2u + 1u;
        for (u32 i = 1; i < 64; ++i)
        {
            block_sum += i * (i + 1u);
        }
        EXPECT_EQ(make_checksum(empty, pool_quality), block_sum + fletcher32_of(u64{0}));
    }

    TEST(unit_physics_data_pool_test, a_free_record_writes_only_its_validity_and_reads_back_free)
    {
        unit_physics_data_block_pool pool;
        unit_physics_data_handle handle = pool.allocate(5, {}, {});
        handle.try_get_ptr()->rigid_body.linear_velocity = {1.f, 2.f, 3.f};
        pool.release(handle);
        unit_physics_data& freed = pool.data_blocks[0]->data_array[0];
        EXPECT_EQ(velk::testing::to_json_text(freed), "{\n    \"is_valid\": false\n}");
        unit_physics_data read_back;
        EXPECT_TRUE(read_json_text("{\"is_valid\": false}", read_back).empty());
        EXPECT_FALSE(read_back.is_valid);
        EXPECT_EQ(make_checksum(read_back, pool_quality), 0u);
    }

    TEST(unit_physics_data_pool_test, a_manager_round_trips_and_rejects_pools_that_would_assert_later)
    {
        test_world world;
        unit_physics_data_manager& manager = world.sim.get_unit_physics_data_manager();
        EXPECT_EQ(manager.get_block_count(), 0u);
        world.create_unit("test_ship");
        world.create_unit("test_ship");
        const std::string text = write_manager(manager);
        bool is_empty = false;
        EXPECT_TRUE(read_manager(text, &is_empty).empty());
        EXPECT_FALSE(is_empty);

        const std::string free_queue = "\"free_data_indices\": [\n";
        const std::pair<std::string, std::string> cases[] = {
            {replace_first(text, free_queue + "                    2,", free_queue + "                    1,"),
             "free physics record out of range, repeated or valid"},
            {replace_first(text, free_queue + "                    2,", free_queue + "                    64,"),
             "free physics record out of range, repeated or valid"},
            {replace_first(text, free_queue + "                    2,", free_queue + "                    3,"),
             "free physics record out of range, repeated or valid"},
            {replace_first(text, free_queue + "                    2,\n", free_queue),
             "free physics record missing from its queue"},
            {replace_first(text, "\"free_data_block_indices\": [\n            0\n        ]",
                           "\"free_data_block_indices\": []"),
             "the blocks with room are not the blocks with a free record"},
            {replace_first(text, "\"goal_type\": 0", "\"goal_type\": 10"), "enum out of range. key=goal_type value=10"},
            {replace_first(text, "{\n                        \"is_valid\": false\n                    },", ""),
             "static array size mismatch"},
        };
        for (const auto& [edited, reason] : cases)
        {
            const std::vector<std::string> errors = read_manager(edited, &is_empty);
            ASSERT_FALSE(errors.empty()) << reason;
            EXPECT_NE(errors.front().find(reason), std::string::npos) << errors.front();
            EXPECT_TRUE(is_empty) << reason;
        }
    }

    TEST(unit_physics_data_pool_test, a_death_sinks_and_tumbles_with_exactly_the_specified_draws)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit_physics_data& data = ship->get_physics_data();
        data.rigid_body.linear_velocity = {0.f, 0.f, 10.f};
        // Kept tracking, so that the limits are not derived again.
        data.move_limits.disable_goal_tracking_on_death = false;
        data.move_limits.death_linear_speed_range = float_range(2.f, 2.f);
        data.move_limits.death_angular_speed_range = float_range(0.5f, 0.5f);
        random_stream expected = world.sim.get_random_stream();
        const float3 axis = expected.next_unit_float3();
        data.on_unit_dead(world.sim);
        EXPECT_EQ(world.sim.get_random_stream(), expected);
        EXPECT_EQ(data.rigid_body.linear_velocity, (float3{0.f, -2.f, 10.f}));
        EXPECT_EQ(data.rigid_body.angular_velocity, axis * 0.5f);

        // A range draws once before the direction.
        data.move_limits.death_linear_speed_range = float_range(1.f, 3.f);
        random_stream ranged = world.sim.get_random_stream();
        const f32 sinking = ranged.next_float(1.f, 3.f);
        ranged.next_unit_float3();
        const float3 before = data.rigid_body.linear_velocity;
        data.on_unit_dead(world.sim);
        EXPECT_EQ(data.rigid_body.linear_velocity.y, before.y - sinking);
        EXPECT_EQ(world.sim.get_random_stream(), ranged);

        // A unit in hyperspace keeps its motion and draws nothing.
        data.goal.goal_type = unit_physics_goal_type::hyperspace;
        const unit_physics_rigid_body body = data.rigid_body;
        const random_stream untouched = world.sim.get_random_stream();
        data.on_unit_dead(world.sim);
        EXPECT_EQ(data.rigid_body, body);
        EXPECT_EQ(world.sim.get_random_stream(), untouched);

        // By default the goal is given up, without stop stabilizing.
        data.clear_goal(world.sim, *ship);
        data.goal.goal_type = unit_physics_goal_type::brake_to_stop;
        ASSERT_TRUE(data.move_limits.disable_goal_tracking_on_death);
        data.on_unit_dead(world.sim);
        EXPECT_EQ(data.goal.goal_type, unit_physics_goal_type::none);
        EXPECT_FALSE(data.goal.is_goal_stop_stabilizing_enabled);
    }
} // namespace velk
