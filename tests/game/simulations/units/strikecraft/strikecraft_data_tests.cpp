#include "game/simulations/simulation.h"
#include "game/simulations/time/simulation_time_constants.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using exit_status = unit_move_segment_exit_gravity_well_status;

        // A carrier (radius 40, speed 300) at the centre of well a and one of
        // its strikecraft (radius 10, speed 100), launched at x.
        struct strikecraft_scene
        {
            explicit strikecraft_scene(f64 strikecraft_x = 550.0)
            {
                create_unit_params params = world.make_params("test_strikecraft", {strikecraft_x, 0.0, 0.0});
                params.owner_carrier = carrier;
                params.carrier_slot_index = 0;
                params.current_gravity_well = galaxy.a;
                strikecraft = world.stage_unit(params);
                world.commit();
            }

            strikecraft_data& data() { return *strikecraft->get_strikecraft_data(); }

            // The carrier's move steps out of its well, toward the jump
            // position at the distance along x.
            void set_carrier_leaving(exit_status status, f64 jump_distance = 0.0)
            {
                unit_move_segments& segments = const_cast<unit_move_segments&>(carrier->get_move().get_segments());
                segments.get_array().clear();
                unit_move_segment segment;
                segment.type = unit_move_segment_type::exit_gravity_well;
                segment.exit_gravity_well_status = status;
                segment.destination = destination{galaxy.b, std::nullopt};
                segment.calculated_destination =
                    destination{galaxy.a, galaxy_offset{galaxy_offset_space::global,
                                                        float3(static_cast<f32>(jump_distance), 0.f, 0.f)}};
                segments.push_front(*carrier, segment);
            }

            std::vector<unit_order_type> order_types() const
            {
                std::vector<unit_order_type> types;
                for (const unit_order& each : strikecraft->get_orders().get_orders())
                {
                    types.push_back(each.type);
                }
                return types;
            }

            test_world world;
            test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* carrier = world.create_unit("test_carrier", galaxy.a);
            unit* strikecraft = nullptr;
        };

        TEST(strikecraft_data_test, a_carrier_takes_its_strikecraft_into_a_slot)
        {
            strikecraft_scene scene;
            EXPECT_EQ(scene.data().get_owner_carrier(), scene.carrier);
            EXPECT_EQ(scene.data().owner_carrier_definition, scene.carrier->get_definition());
            EXPECT_EQ(scene.data().get_slot_index(), named_integral<u32>(0));
            EXPECT_EQ(scene.carrier->get_carrier_data()->get_strikecraft(), std::vector<unit*>{scene.strikecraft});
            EXPECT_TRUE(scene.carrier->get_permissions().get_has_permission(
                unit_permission_type_can_launch_or_dock_strikecraft));
        }

        TEST(strikecraft_data_test, when_a_docked_strikecraft_can_launch)
        {
            const struct
            {
                const char* name;
                bool is_docked;
                bool has_permission;
                std::optional<exit_status> carrier_status;
                bool can_launch;
            } rows[] = {
                {"docked, carrier idle", true, true, std::nullopt, true},
                {"launched", false, true, std::nullopt, false},
                {"without the permission", true, false, std::nullopt, false},
                {"carrier going to its jump position", true, true, exit_status::go_to_jump_position, true},
                {"carrier in a plain move", true, true, exit_status::none, true},
                {"carrier rotating to charge", true, true, exit_status::rotate_to_charge, false},
                {"carrier waiting for its formation", true, true, exit_status::wait_for_formation_ready_to_jump, false},
                {"carrier charging", true, true, exit_status::hyperspace_charge, false},
            };
            for (const auto& row : rows)
            {
                SCOPED_TRACE(row.name);
                strikecraft_scene scene;
                scene.data().is_docked = row.is_docked;
                scene.carrier->get_permissions().set_has_permission(unit_permission_type_can_launch_or_dock_strikecraft,
                                                                    row.has_permission);
                if (row.carrier_status.has_value())
                {
                    scene.set_carrier_leaving(*row.carrier_status, 1000.0);
                }
                EXPECT_EQ(scene.data().can_launch(), row.can_launch);
            }
        }

        TEST(strikecraft_data_test, docking_leaves_the_well_and_launching_comes_back)
        {
            strikecraft_scene scene;
            scene.data().set_is_docked(scene.world.sim, nullptr, true);
            EXPECT_TRUE(scene.data().is_docked);
            EXPECT_EQ(scene.strikecraft->get_current_gravity_well(), nullptr);
            ASSERT_TRUE(scene.data().can_launch());
            scene.data().set_is_docked(scene.world.sim, scene.galaxy.a, false);
            EXPECT_FALSE(scene.data().is_docked);
            EXPECT_EQ(scene.strikecraft->get_current_gravity_well(), scene.galaxy.a);
        }

        TEST(strikecraft_data_test, a_launched_strikecraft_returns_before_its_carrier_leaves)
        {
            // Carrier 3000 away from its jump position at 300 (10 s), the
            // strikecraft 500 from the carrier's surface at 100 (5 s): no
            // hurry yet.
            strikecraft_scene scene;
            scene.set_carrier_leaving(exit_status::go_to_jump_position, 3000.0);
            scene.data().update(scene.world.sim);
            EXPECT_TRUE(scene.order_types().empty());
            // At 5 s for both, the dock order comes, once.
            scene.set_carrier_leaving(exit_status::go_to_jump_position, 1500.0);
            scene.data().update(scene.world.sim);
            scene.data().update(scene.world.sim);
            EXPECT_EQ(scene.order_types(), std::vector<unit_order_type>{unit_order_type::dock});

            // Far away, a carrier turning to charge calls it back whatever
            // the distance; one that is not leaving does not.
            strikecraft_scene far(1900.0);
            far.set_carrier_leaving(exit_status::none);
            far.data().update(far.world.sim);
            EXPECT_TRUE(far.order_types().empty());
            far.set_carrier_leaving(exit_status::rotate_to_charge);
            far.data().update(far.world.sim);
            EXPECT_EQ(far.order_types(), std::vector<unit_order_type>{unit_order_type::dock});

            // A carrier that cannot take strikecraft calls none back.
            strikecraft_scene refused;
            refused.carrier->get_permissions().set_has_permission(unit_permission_type_can_launch_or_dock_strikecraft,
                                                                  false);
            refused.set_carrier_leaving(exit_status::hyperspace_charge);
            refused.data().update(refused.world.sim);
            EXPECT_TRUE(refused.order_types().empty());
        }

        TEST(strikecraft_data_test, a_docked_strikecraft_launches_on_the_first_tick_that_allows_it)
        {
            strikecraft_scene scene;
            scene.data().set_is_docked(scene.world.sim, nullptr, true);
            scene.data().should_auto_launch = true;
            scene.set_carrier_leaving(exit_status::hyperspace_charge);
            scene.data().update(scene.world.sim);
            EXPECT_TRUE(scene.order_types().empty());
            EXPECT_TRUE(scene.data().should_auto_launch);
            scene.set_carrier_leaving(exit_status::none);
            scene.data().update(scene.world.sim);
            EXPECT_EQ(scene.order_types(), std::vector<unit_order_type>{unit_order_type::launch});
            EXPECT_FALSE(scene.data().should_auto_launch);
        }

        // The first tick whose end finds the strikecraft gone, after its
        // carrier was released at the setup tick.
        u32 strikecraft_self_destruct_tick(f32 duration)
        {
            strikecraft_scene scene;
            f32& kept = scene.world.sim.get_uniforms().strikecraft.no_owner_carrier_self_destruct_duration;
            const f32 original = kept;
            kept = duration;
            const entity_id id = scene.strikecraft->get_id();
            scene.world.sim.get_units().stage_release_unit(*scene.carrier);
            scene.world.commit();
            EXPECT_EQ(scene.data().get_owner_carrier(), nullptr);
            EXPECT_EQ(scene.data().detached_from_owner_carrier_tick, scene.world.sim.get_current_tick());
            u32 gone_at = 0;
            while (gone_at == 0 && scene.world.sim.get_current_tick().raw_value() < 4000)
            {
                scene.world.run_tick();
                if (scene.world.sim.get_units().find_unit(id) == nullptr)
                {
                    gone_at = scene.world.sim.get_current_tick().raw_value();
                }
            }
            kept = original;
            return gone_at;
        }

        TEST(strikecraft_data_test, a_strikecraft_without_carrier_self_destructs)
        {
            // The strikecraft phase runs every few ticks: the first run more
            // than the duration after the detach (at tick 0) ends it.
            const u32 interval = simulation_time_constants().strikecrafts_update_interval.ticks;
            ASSERT_GT(interval, 0u);
            EXPECT_EQ(strikecraft_self_destruct_tick(30.f), (3000 / interval + 1) * interval);
            EXPECT_EQ(strikecraft_self_destruct_tick(0.f), interval);
        }
    } // namespace
} // namespace velk
