#include "game/simulations/players/player.h"
#include "game/simulations/units/factories/can_build_unit_factory_unit_query.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(can_build_unit_factory_unit_query_test, the_factory_checks_come_first_in_their_order)
        {
            using type = simulation_query_status_type;
            test_world world;
            player* const asker = world.add_player(1);
            player* const other = world.add_player(2);
            unit* const well = world.place_gravity_well({});
            unit* const own = world.create_unit("test_factory", well, asker);
            unit* const foreign = world.create_unit("test_factory", well, other);
            create_unit_params params = world.make_params("test_structure_factory", {0.0, 0.0, -500.0});
            params.current_gravity_well = well;
            params.owner_player = asker;
            params.is_built_as_structure = true;
            params.build_params.emplace().build_percentage = 1.f;
            unit* const structure = world.stage_unit(params);
            world.commit();
            ASSERT_TRUE(structure->is_structure());

            const simulation_query_status refused_supply = type::insufficient_unit_supply;
            const struct
            {
                const unit* factory;
                bool supports;
                bool is_functional;
                simulation_query_status requirements;
                type expected;
            } rows[] = {
                {nullptr, true, true, type::ok, type::unit_factory_does_not_exist},
                {structure, false, false, refused_supply, type::unit_factory_is_structure},
                // Not the asker's, even when the kind is not supported.
                {foreign, false, true, type::ok, type::unit_is_not_owned_by_player},
                {own, false, true, refused_supply, type::unit_factory_does_not_support_build_kind},
                {own, true, false, refused_supply, type::unit_factory_is_not_functional},
                {own, true, true, refused_supply, type::insufficient_unit_supply},
                {own, true, true, type::ok, type::ok},
            };
            for (const auto& row : rows)
            {
                can_build_unit_factory_unit_query query;
                query.factory_unit = row.factory;
                query.asking_player = asker;
                query.supports_build_kind = row.supports;
                query.is_factory_functional = row.is_functional;
                query.unit_requirements.status = row.requirements;
                SCOPED_TRACE(static_cast<u32>(row.expected));
                EXPECT_EQ(query.get_status().get_type(), row.expected);
                EXPECT_EQ(query.get_status(false).get_type(), row.expected);
            }
        }
    } // namespace
} // namespace velk
