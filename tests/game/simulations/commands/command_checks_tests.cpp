#include "game/simulations/commands/command_checks.h"

#include "engine/random/random_stream.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(command_checks_test, players_and_definitions_are_found_only_in_range)
        {
            test_world world;
            player* const added = world.add_player(3);
            EXPECT_EQ(find_command_player(world.sim, player_index(3)), added);
            EXPECT_EQ(find_command_player(world.sim, player_index(2)), nullptr);
            EXPECT_EQ(find_command_player(world.sim, player_index(65534)), nullptr);
            EXPECT_EQ(find_command_player(world.sim, player_index()), nullptr);
            EXPECT_TRUE(is_playable_player_index(player_index(9)));
            EXPECT_FALSE(is_playable_player_index(player_index(10)));
            EXPECT_FALSE(is_playable_player_index(player_index()));

            const unit_definition& ship = world.get_unit_definition("test_ship");
            EXPECT_EQ(find_command_definition<unit_definition>(ship.get_index()), &ship);
            EXPECT_EQ(find_command_definition<unit_definition>(entity_definition_index()), nullptr);
            EXPECT_EQ(find_command_definition<unit_definition>(entity_definition_index(4000000000u)), nullptr);

            resource_ptr<unit_definition> named;
            named.set_id(ship.get_id());
            EXPECT_EQ(find_command_definition(named), &ship);
            named.set_id(resource_id("no_such_definition"));
            EXPECT_EQ(find_command_definition(named), nullptr);
            EXPECT_EQ(find_command_definition(resource_ptr<unit_definition>()), nullptr);

            EXPECT_TRUE(is_valid_command_exotic_type_index(exotic_type_index(9)));
            EXPECT_FALSE(is_valid_command_exotic_type_index(exotic_type_index(10)));
            EXPECT_FALSE(is_valid_command_exotic_type_index(exotic_type_index()));
        }

        TEST(command_checks_test, floats_counts_and_deltas)
        {
            const f32 infinity = std::numeric_limits<f32>::infinity();
            const f32 nan = std::numeric_limits<f32>::quiet_NaN();
            EXPECT_TRUE(is_finite_command_value(float3{1.f, -2.f, 3.f}));
            EXPECT_FALSE(is_finite_command_value(float3{1.f, nan, 3.f}));
            EXPECT_FALSE(is_finite_command_value(galaxy_offset{galaxy_offset_space::unit, {0.f, 0.f, -infinity}}));
            EXPECT_TRUE(is_finite_command_value(std::optional<galaxy_offset>()));
            EXPECT_FALSE(is_finite_command_value(destination_snapshot{entity_id(), galaxy_offset{{}, {nan, 0, 0}}}));

            EXPECT_EQ(cap_command_count(std::numeric_limits<u64>::max()), max_command_repetitions);
            EXPECT_EQ(cap_command_count(std::numeric_limits<u64>::max(), 7), 7u);
            EXPECT_EQ(cap_command_count(3, 7), 3u);

            EXPECT_EQ(get_command_delta_magnitude(std::numeric_limits<i32>::min()), 2147483648u);
            EXPECT_EQ(get_command_delta_magnitude(-3), 3u);
            EXPECT_EQ(apply_command_delta(5, std::numeric_limits<i32>::min(), 0, 100), 0);
            EXPECT_EQ(apply_command_delta(5, std::numeric_limits<i32>::max(), 0, 100), 100);
        }

        TEST(command_checks_test, removal_order_draws_as_erasing_from_a_list_does)
        {
            for (const std::size_t count : {0u, 1u, 2u, 7u, 100u, 1000u})
            {
                random_stream tree_stream(42 + count);
                random_stream list_stream(42 + count);
                std::vector<std::size_t> remaining(count);
                for (std::size_t i = 0; i < count; ++i)
                {
                    remaining[i] = i;
                }
                std::vector<std::size_t> erased;
                while (!remaining.empty())
                {
                    const u64 drawn = list_stream.next_index<u64>(remaining.size());
                    erased.push_back(remaining[drawn]);
                    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(drawn));
                }
                EXPECT_EQ(draw_command_removal_order(tree_stream, count), erased) << count;
                EXPECT_EQ(tree_stream, list_stream);
            }
        }

        TEST(command_checks_test, names_lose_control_characters_and_are_cut_to_32)
        {
            struct name_case
            {
                std::u16string given;
                std::u16string kept;
            };
            const std::u16string forty(40, u'a');
            const std::u16string thirty_one(31, u'b');
            const name_case cases[] = {
                {u"Hammer", u"Hammer"},
                {u"Ham\nmer\t\x1b\x7f\x85!", u"Hammer!"},
                {forty, std::u16string(32, u'a')},
                {u"\n\n\n" + std::u16string(32, u'c') + u"d", std::u16string(32, u'c')},
                // A pair split by the cut is not left half.
                {thirty_one + u"\xd83d\xde80", thirty_one},
                {u"", u""},
            };
            for (const name_case& each : cases)
            {
                EXPECT_EQ(make_command_text(each.given), each.kept);
            }
        }
    } // namespace
} // namespace velk
