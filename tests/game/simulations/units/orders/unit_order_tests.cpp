#include "engine/utility/fletcher32.h"
#include "game/simulations/units/orders/unit_order.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(unit_order_test, the_recovery_flag_and_formation_direction_are_saved_and_checksummed)
    {
        testing::test_world world;
        unit_order plain;
        plain.type = unit_order_type::move;

        unit_order flagged = plain;
        flagged.update_recovery_position_when_stopped = true;
        EXPECT_EQ(make_checksum(flagged) - make_checksum(plain), 1u);

        // An empty direction and a zero one differ.
        unit_order facing_zero = plain;
        facing_zero.formation_direction = float3{};
        EXPECT_EQ(make_checksum(facing_zero) - make_checksum(plain), fletcher32_of(float3{}));
        EXPECT_NE(fletcher32_of(float3{}), 0u);

        unit_order both = flagged;
        both.formation_direction = float3{0.f, 0.f, -1.f};
        for (unit_order* each : {&plain, &flagged, &facing_zero, &both})
        {
            const std::string text = testing::write_state_text(world, *each);
            unit_order read;
            EXPECT_TRUE(testing::read_state_text(world, text, read).empty()) << text;
            EXPECT_EQ(read, *each) << text;
        }
    }

    TEST(unit_order_test, only_a_move_gives_its_formation_direction)
    {
        unit_order order;
        order.formation_direction = float3{1.f, 0.f, 0.f};
        for (const unit_order_type type :
             {unit_order_type::move, unit_order_type::stop, unit_order_type::rotate, unit_order_type::attack,
              unit_order_type::retreat, unit_order_type::use_ability, unit_order_type::dock, unit_order_type::launch})
        {
            order.type = type;
            EXPECT_EQ(get_formation_direction(order).has_value(), type == unit_order_type::move)
                << static_cast<int>(type);
        }
        order.type = unit_order_type::move;
        order.formation_direction.reset();
        EXPECT_FALSE(get_formation_direction(order).has_value());
    }
} // namespace velk
