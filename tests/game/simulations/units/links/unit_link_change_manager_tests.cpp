#include "game/simulations/units/links/unit_link_change_manager.h"
#include "game/simulations/units/simulation_units.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        u32 unit_link_test_count(const unit& owner, unit* linked)
        {
            const auto found = owner.get_links().units.find(linked);
            return found == owner.get_links().units.end() ? 0u : found->second;
        }
    } // namespace

    TEST(unit_link_change_manager_test, changes_wait_for_the_commit_and_only_change_counts)
    {
        velk::testing::test_world world;
        unit* const owner = world.create_unit("test_ship");
        unit* const holder = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 100.0});
        unit_link_change_manager& manager = world.sim.get_units().get_unit_link_change_manager();
        manager.add_change(unit_link_change_kind::add, *holder, *owner);
        manager.add_change(unit_link_change_kind::add, *holder, *owner);
        EXPECT_EQ(unit_link_test_count(*owner, holder), 0u);
        EXPECT_TRUE(manager.has_pending_changes());
        manager.commit_changes();
        EXPECT_FALSE(manager.has_pending_changes());
        EXPECT_EQ(unit_link_test_count(*owner, holder), 2u);
        // A remove and an add of the same link in one batch, in either
        // order, leave the count as it was.
        manager.add_change(unit_link_change_kind::remove, *holder, *owner);
        manager.add_change(unit_link_change_kind::add, *holder, *owner);
        manager.commit_changes();
        EXPECT_EQ(unit_link_test_count(*owner, holder), 2u);
        manager.add_change(unit_link_change_kind::remove, *holder, *owner);
        manager.commit_changes();
        EXPECT_EQ(unit_link_test_count(*owner, holder), 1u);
        manager.add_change(unit_link_change_kind::remove, *holder, *owner);
        manager.commit_changes();
        EXPECT_FALSE(owner->get_links().units.contains(holder));
        // A stray remove changes nothing.
        manager.add_change(unit_link_change_kind::remove, *holder, *owner);
        manager.commit_changes();
        EXPECT_TRUE(owner->get_links().units.empty());
    }
} // namespace velk
