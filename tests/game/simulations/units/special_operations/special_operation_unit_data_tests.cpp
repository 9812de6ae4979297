#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using start_condition = special_operation_unit_duration_start_condition;

        // A unit of player 0 on a special operation of a kind added for the
        // test (and taken out again), in well a; well b holds a planet of
        // player 1.
        struct special_operation_scene
        {
            special_operation_scene(start_condition condition, f32 duration, const char* definition = "test_ship")
                : kinds(world.sim.get_uniforms().special_operation_unit.special_operation_unit_kinds)
            {
                special_operation_unit_kind_entry entry;
                entry.name = hashed_string("test_special_operation");
                entry.definition.duration_start_condition = condition;
                entry.definition.duration = duration;
                kinds.push_back(entry);
                added_kind.kinds = &kinds;
                change_unit_owner_player(world.sim, *galaxy.planet, enemy, false, true, true);
                create_unit_params params = world.make_params(definition, {300.0, 0.0, 0.0});
                params.owner_player = owner;
                params.current_gravity_well = galaxy.a;
                params.special_operation_unit_kind_index = named_integral<u64>(kinds.size() - 1);
                operative = world.stage_unit(params);
                world.commit();
            }

            special_operation_unit_data& data() { return *operative->get_special_operation_unit_data(); }
            void update() { data().update(world.sim, *operative); }
            // The next tick, then the rule.
            void update_after_tick()
            {
                world.run_tick();
                update();
            }
            void move_to(unit* gravity_well)
            {
                change_unit_gravity_wells_and_phase_lane(
                    world.sim, *operative, unit_gravity_wells_and_phase_lane::make_in_gravity_well(gravity_well), true);
            }
            std::vector<unit_order_type> order_types() const
            {
                std::vector<unit_order_type> types;
                for (const unit_order& each : operative->get_orders().get_orders())
                {
                    types.push_back(each.type);
                }
                return types;
            }

            // Takes the added kind out only after the world is gone: releasing the
            // operative still reads its kind.
            struct added_kind_guard
            {
                std::vector<special_operation_unit_kind_entry>* kinds = nullptr;
                ~added_kind_guard()
                {
                    if (kinds != nullptr)
                    {
                        kinds->pop_back();
                    }
                }
            };

            added_kind_guard added_kind;
            test_world world;
            std::vector<special_operation_unit_kind_entry>& kinds;
            test_world::small_galaxy galaxy = world.place_small_galaxy();
            velk::player* owner = world.add_player(0);
            velk::player* enemy = world.add_player(1);
            unit* operative = nullptr;
        };

        TEST(special_operation_unit_data_test, an_operation_that_starts_at_once_ends_on_the_next_tick)
        {
            special_operation_scene scene(start_condition::immediately, 0.f);
            scene.update();
            EXPECT_EQ(scene.data().idle_start_tick, scene.world.sim.get_current_tick());
            EXPECT_FALSE(scene.data().is_special_operation_over);
            EXPECT_TRUE(scene.order_types().empty());
            scene.update_after_tick();
            EXPECT_TRUE(scene.data().is_special_operation_over);
            EXPECT_EQ(scene.order_types(), std::vector<unit_order_type>{unit_order_type::retreat});
            EXPECT_EQ(scene.operative->get_orders().get_orders()[0].source_type,
                      unit_order_source_type::special_operation_over);
            // A second expired tick adds no second retreat.
            scene.update_after_tick();
            EXPECT_EQ(scene.order_types(), std::vector<unit_order_type>{unit_order_type::retreat});

            // Without the permission to jump: over, without a retreat.
            special_operation_scene grounded(start_condition::immediately, 0.f, "test_strikecraft");
            EXPECT_FALSE(grounded.operative->get_permissions().get_has_permission(unit_permission_type_can_hyperspace));
            grounded.update();
            grounded.update_after_tick();
            EXPECT_TRUE(grounded.data().is_special_operation_over);
            EXPECT_TRUE(grounded.order_types().empty());
        }

        TEST(special_operation_unit_data_test, an_enemy_planet_stops_the_timer_and_takes_the_retreat_back)
        {
            special_operation_scene scene(start_condition::when_planet_is_not_enemy, 0.f);
            // Well a holds a star and no planet: nothing there is enemy.
            scene.update();
            scene.update_after_tick();
            ASSERT_TRUE(scene.data().is_special_operation_over);
            scene.move_to(scene.galaxy.b);
            scene.update_after_tick();
            EXPECT_FALSE(scene.data().idle_start_tick.has_value());
            EXPECT_FALSE(scene.data().is_special_operation_over);
            EXPECT_TRUE(scene.order_types().empty());
            // The planet of a cease-fire ally keeps the timer running.
            scene.owner->alliances.set_is_allied(scene.world.sim, player_alliance_type::cease_fire, *scene.enemy, true);
            scene.update_after_tick();
            EXPECT_TRUE(scene.data().idle_start_tick.has_value());
        }

        TEST(special_operation_unit_data_test, a_bomber_counts_an_enemy_planet_as_attackable)
        {
            const struct
            {
                const char* definition;
                bool is_idle;
            } rows[] = {{"test_bomber", false}, {"test_ship", true}};
            for (const auto& row : rows)
            {
                SCOPED_TRACE(row.definition);
                special_operation_scene scene(start_condition::when_gravity_well_has_no_attackable_enemy_units, 5.f,
                                              row.definition);
                scene.move_to(scene.galaxy.b);
                scene.update();
                EXPECT_EQ(scene.data().idle_start_tick.has_value(), row.is_idle);
            }
        }
    } // namespace
} // namespace velk
