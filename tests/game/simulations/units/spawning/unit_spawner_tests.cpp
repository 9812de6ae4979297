#include "engine/math/float3x3.h"
#include "engine/random/random_stream.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"
#include "game/simulations/units/spawning/unit_spawner.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        spawn_units_entry unit_spawner_required(const char* id, std::optional<int_range> count = std::nullopt)
        {
            spawn_units_entry entry;
            entry.unit.set_id(resource_id(id));
            entry.count = count;
            return entry;
        }

        spawn_units_random_entry unit_spawner_random(const char* id, f32 weight)
        {
            spawn_units_random_entry entry;
            entry.unit.set_id(resource_id(id));
            entry.weight = weight;
            return entry;
        }

        // The small galaxy's well a (a star, one move-area circle of radius
        // 2000 around the origin), where the spawned units appear.
        struct unit_spawner_scene
        {
            explicit unit_spawner_scene(const velk::testing::test_world_options& options = {}) : world(options) {}

            test_world world;
            test_world::small_galaxy galaxy = world.place_small_galaxy();

            std::vector<unit*> spawn(const spawn_units_definition& definition, std::optional<i64> budget,
                                     i64* budget_left = nullptr)
            {
                unit_spawner spawner(world.sim, definition);
                spawner._gravity_well = galaxy.a;
                spawner.supply_budget = budget;
                std::vector<unit*> created = spawner.spawn_units();
                if (budget_left != nullptr)
                {
                    *budget_left = spawner.supply_budget.value_or(0);
                }
                return created;
            }
        };

        std::vector<std::string> unit_spawner_names(const std::vector<unit*>& units)
        {
            std::vector<std::string> names;
            for (const unit* each : units)
            {
                names.push_back(each->get_definition()->get_name());
            }
            return names;
        }

        f64 unit_spawner_planar_distance(const double3& a, const double3& b)
        {
            return std::hypot(a.x - b.x, a.z - b.z);
        }

        TEST(unit_spawner_test, required_counts_and_the_supply_budget)
        {
            const struct
            {
                std::optional<int_range> count;
                std::size_t created;
            } rows[] = {
                {std::nullopt, 1},
                {int_range(2, 2), 2},
                {int_range(0, 0), 0},
                {int_range(3, 1), 3},
            };
            for (const auto& row : rows)
            {
                unit_spawner_scene scene;
                spawn_units_definition definition;
                definition.required_units.push_back(unit_spawner_required("test_supply_6", row.count));
                const std::vector<unit*> created = scene.spawn(definition, std::nullopt);
                EXPECT_EQ(created.size(), row.created);
                for (unit* each : created)
                {
                    EXPECT_EQ(each->get_current_gravity_well(), scene.galaxy.a);
                    EXPECT_LE(unit_spawner_planar_distance(each->get_position(), scene.galaxy.a->get_position()),
                              scene.galaxy.a->get_gravity_well_data()->get_outer_move_area_radius());
                    EXPECT_EQ(each->get_transform().basis.r1, float3(0.f, 1.f, 0.f));
                }
            }

            // A fixed count draws no number: only the skin offsets and facings
            // of the units step the stream, as for the same units without a
            // count.
            const auto stream_after = [](std::optional<int_range> count, u32 repeat) {
                unit_spawner_scene scene;
                spawn_units_definition definition;
                for (u32 i = 0; i < repeat; ++i)
                {
                    definition.required_units.push_back(unit_spawner_required("test_supply_6", count));
                }
                scene.spawn(definition, std::nullopt);
                return scene.world.sim.peek_random_stream().get_checksum();
            };
            EXPECT_EQ(stream_after(int_range(2, 2), 1), stream_after(std::nullopt, 2));

            // A budget of 10 and two units costing 6: both made, nothing
            // random after.
            unit_spawner_scene scene;
            spawn_units_definition definition;
            definition.required_units.push_back(unit_spawner_required("test_supply_6", int_range(2, 2)));
            definition.random_units.push_back(unit_spawner_random("test_supply_3", 1.f));
            i64 left = 0;
            EXPECT_EQ(unit_spawner_names(scene.spawn(definition, 10, &left)),
                      (std::vector<std::string>{"test_supply_6", "test_supply_6"}));
            EXPECT_EQ(left, -2);
        }

        TEST(unit_spawner_test, random_entries_are_drawn_while_the_budget_lasts)
        {
            // Whatever the draws: the 8 entry is dropped when drawn, the 3
            // entry once the budget is below 3; an entry without supply cost
            // is never made.
            for (const u64 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            {
                velk::testing::test_world_options options;
                options.random_seed = seed;
                unit_spawner_scene scene(options);
                spawn_units_definition definition;
                definition.random_units.push_back(unit_spawner_random("test_supply_3", 1.f));
                definition.random_units.push_back(unit_spawner_random("test_supply_8", 1.f));
                definition.random_units.push_back(unit_spawner_random("test_star", 1.f));
                i64 left = 0;
                EXPECT_EQ(unit_spawner_names(scene.spawn(definition, 5, &left)),
                          std::vector<std::string>{"test_supply_3"});
                EXPECT_EQ(left, 2);
            }
        }

        TEST(unit_spawner_test, lists_without_positive_weight_end_the_draws_and_refusals_keep_the_spend)
        {
            unit_spawner_scene scene;
            for (const f32 weight :
                 {0.f, -1.f, std::numeric_limits<f32>::infinity(), std::numeric_limits<f32>::quiet_NaN()})
            {
                spawn_units_definition definition;
                definition.random_units.push_back(unit_spawner_random("test_supply_3", weight));
                i64 left = 0;
                EXPECT_TRUE(scene.spawn(definition, 9, &left).empty());
                EXPECT_EQ(left, 9);
            }

            // A required unit the filter refuses still spent its supply, and
            // so does a refused random unit.
            spawn_units_definition definition;
            definition.required_units.push_back(unit_spawner_required("test_supply_6"));
            definition.random_units.push_back(unit_spawner_random("test_supply_3", 1.f));
            unit_spawner spawner(scene.world.sim, definition);
            spawner._gravity_well = scene.galaxy.a;
            spawner.supply_budget = 12;
            spawner.ship_role_filter = ship_role::explore;
            EXPECT_TRUE(spawner.spawn_units().empty());
            EXPECT_EQ(spawner.supply_budget, 0);
        }

        TEST(unit_spawner_test, facings)
        {
            unit_spawner_scene scene;
            const double3 star = scene.galaxy.star->get_position();
            spawn_units_definition definition;
            for (const unit_spawn_position_kind kind :
                 {unit_spawn_position_kind::toward_fixture, unit_spawn_position_kind::away_from_fixture})
            {
                unit_spawner spawner(scene.world.sim, definition);
                spawner._gravity_well = scene.galaxy.a;
                spawner.set_spawn_position(kind, std::nullopt);
                const f32 sign = kind == unit_spawn_position_kind::toward_fixture ? 1.f : -1.f;
                EXPECT_EQ(spawner.get_spawn_direction({star.x + 100.0, star.y, star.z}), float3(-sign, 0.f, 0.f));
                // At the fixture itself.
                EXPECT_EQ(spawner.get_spawn_direction(star), float3(sign, 0.f, 0.f));
            }
            unit_spawner given(scene.world.sim, definition);
            given.set_spawn_position(unit_spawn_position_kind::given_direction, float3(0.f, 0.f, 1.f));
            EXPECT_EQ(given.get_spawn_direction({5.0, 0.0, 0.0}), float3(0.f, 0.f, 1.f));

            // Spawned units face the star.
            definition.required_units.push_back(unit_spawner_required("test_ship", int_range(3, 3)));
            unit_spawner spawner(scene.world.sim, definition);
            spawner._gravity_well = scene.galaxy.a;
            spawner.set_spawn_position(unit_spawn_position_kind::toward_fixture, std::nullopt);
            for (const unit* each : spawner.spawn_units())
            {
                const float3 toward = (star - each->get_position()).to_float3();
                const float3 forward = each->get_transform().basis.r2;
                EXPECT_NEAR(forward.x * toward.x + forward.z * toward.z, length(toward), 1e-2f * length(toward));
            }
        }

        TEST(unit_spawner_test, around_a_unit_and_in_formation)
        {
            unit_spawner_scene scene;
            unit* const center = scene.world.create_unit("test_ship", scene.galaxy.a, nullptr, {500.0, 0.0, 0.0});
            spawn_units_definition definition;
            definition.required_units.push_back(unit_spawner_required("test_ship", int_range(4, 4)));
            unit_spawner around(scene.world.sim, definition);
            around._gravity_well = scene.galaxy.a;
            around._around_unit = center;
            around.distance_range = float_range(100.f, 200.f);
            around.set_spawn_position(unit_spawn_position_kind::away_from_around_unit, std::nullopt);
            for (const unit* each : around.spawn_units())
            {
                const f64 distance = unit_spawner_planar_distance(each->get_position(), center->get_position());
                EXPECT_GE(distance, 99.0);
                EXPECT_LE(distance, 201.0);
                const float3 away = (each->get_position() - center->get_position()).to_float3() / distance;
                EXPECT_NEAR(each->get_transform().basis.r2.x, away.x, 1e-3f);
                EXPECT_NEAR(each->get_transform().basis.r2.z, away.z, 1e-3f);
            }

            // In formation at a given position: the leader stands there, the
            // wing at its offset, facing the given direction.
            spawn_units_definition group;
            group.required_units.push_back(unit_spawner_required("test_formation_wing"));
            group.required_units.push_back(unit_spawner_required("test_formation_leader"));
            unit_spawner formed(scene.world.sim, group);
            formed._gravity_well = scene.galaxy.a;
            formed.formation = unit_spawner::formation_settings{
                formation_type::ships_and_structures, gravity_well_position::make(scene.galaxy.a, {300.0, 0.0, 300.0})};
            formed.set_spawn_position(unit_spawn_position_kind::given_direction, float3(0.f, 0.f, 1.f));
            const std::vector<unit*> created = formed.spawn_units();
            ASSERT_EQ(created.size(), 2u);
            const formation* joined = created[1]->get_formation_member().get_formation();
            ASSERT_NE(joined, nullptr);
            EXPECT_EQ(joined->get_leader(), created[1]);
            EXPECT_EQ(created[0]->get_formation_member().get_formation(), joined);
            EXPECT_EQ(created[1]->get_position(), double3(300.0, 0.0, 300.0));
            const float3 offset = created[0]->get_formation_member().offset;
            EXPECT_NE(offset, float3());
            EXPECT_NEAR(created[0]->get_position().x, 300.0 + offset.x, 1e-3);
            EXPECT_NEAR(created[0]->get_position().z, 300.0 + offset.z, 1e-3);
            for (const unit* each : created)
            {
                EXPECT_EQ(each->get_transform().basis.r2, float3(0.f, 0.f, 1.f));
                EXPECT_EQ(each->get_current_gravity_well(), scene.galaxy.a);
            }
        }

        TEST(unit_spawner_test, options_problems_alert_and_the_unit_stays)
        {
            unit_spawner_scene scene;
            spawn_units_definition definition;
            spawn_units_entry entry = unit_spawner_required("test_formation_leader");
            entry.options.emplace().is_temporary_ruler_ship = true;
            entry.options->items.emplace_back().set_id(resource_id("test_item"));
            definition.required_units.push_back(entry);
            handler_recorder recorder;
            const std::vector<unit*> created = scene.spawn(definition, std::nullopt);
            ASSERT_EQ(created.size(), 1u);
            EXPECT_EQ(
                recorder.alert_texts(),
                (std::vector<std::string>{"spawn unit with is_temporary_ruler_ship requires owner player",
                                          fmt::format("{} does not support adding item:", created[0]->to_string())}));
            EXPECT_EQ(created[0]->get_current_gravity_well(), scene.galaxy.a);
        }

        TEST(unit_spawner_test, one_seed_gives_the_same_units_and_stream)
        {
            const auto run = [] {
                unit_spawner_scene scene;
                velk::player* owner = scene.world.add_player(0);
                spawn_units_definition definition;
                definition.required_units.push_back(unit_spawner_required("test_supply_3", int_range(1, 4)));
                definition.random_units.push_back(unit_spawner_random("test_supply_3", 2.f));
                definition.random_units.push_back(unit_spawner_random("test_supply_6", 1.f));
                unit_spawner spawner(scene.world.sim, definition);
                spawner._gravity_well = scene.galaxy.a;
                spawner.owner_player = owner;
                spawner.supply_budget = 20;
                std::vector<std::string> lines;
                for (const unit* each : spawner.spawn_units())
                {
                    lines.push_back(fmt::format("{} {} {} {} {}", each->get_definition()->get_name(),
                                                each->get_position().x, each->get_position().z,
                                                each->get_random_skin_offset(), each->get_owner_player() == owner));
                }
                lines.push_back(fmt::format("{}", scene.world.sim.peek_random_stream().get_checksum()));
                return lines;
            };
            const std::vector<std::string> first = run();
            EXPECT_GT(first.size(), 2u);
            EXPECT_EQ(run(), first);
        }

        // The distance from the well's centre to its edge along the planar
        // direction.
        f64 unit_spawner_edge_distance(const unit& well, const float3& direction)
        {
            const double3 edge = well.get_gravity_well_data()->intersect_ray_with_edge(
                well.get_position(), direction, 0.f, unit_position_source::get_default());
            return unit_spawner_planar_distance(edge, well.get_position());
        }

        TEST(unit_spawner_test, hyperspace_arrival_beyond_the_edge)
        {
            unit_spawner_scene scene;
            unit* const well = scene.galaxy.a;
            const double3 center = well->get_position();
            const f64 edge_x = unit_spawner_edge_distance(*well, float3(-1.f, 0.f, 0.f));
            ASSERT_GT(edge_x, 0.0);
            // With (1, 0, 0) the units come from beyond the -x edge, facing
            // +x, as far out as 2000 per second carries them in 1.5 s.
            std::vector<unit*> ships{scene.world.create_unit("test_ship"), scene.world.create_unit("test_ship")};
            unit_spawner::spawn_units_in_hyperspace(scene.world.sim, {well, 1.5f}, ships, float3(1.f, 0.f, 0.f));
            for (const unit* each : ships)
            {
                EXPECT_NEAR(each->get_position().x, center.x - edge_x - 3000.0, 1e-2);
                EXPECT_NEAR(each->get_position().z, center.z, 1e-2);
                EXPECT_EQ(each->get_transform().basis.r2, float3(1.f, 0.f, 0.f));
                EXPECT_EQ(each->get_current_gravity_well(), nullptr);
                EXPECT_EQ(each->get_destination_gravity_well(), well);
                const gravity_well_position& recovery = each->get_orders().recovery_position;
                EXPECT_EQ(recovery.gravity_well, well);
                EXPECT_NEAR(recovery.offset.offset.x, -edge_x, 1e-2);
            }
            EXPECT_EQ(scene.world.sim.get_units()._spawned_units_in_hyperspace, ships);

            // A negative delay spawns on the edge itself.
            std::vector<unit*> late{scene.world.create_unit("test_ship")};
            unit_spawner::spawn_units_in_hyperspace(scene.world.sim, {well, -4.f}, late, float3(0.f, 0.f, 1.f));
            EXPECT_NEAR(late[0]->get_position().z, center.z - unit_spawner_edge_distance(*well, float3(0.f, 0.f, -1.f)),
                        1e-2);

            // Without a direction, two spawns of one tick go two ways.
            std::vector<unit*> first{scene.world.create_unit("test_ship")};
            std::vector<unit*> second{scene.world.create_unit("test_ship")};
            unit_spawner::spawn_units_in_hyperspace(scene.world.sim, {well, 0.f}, first, std::nullopt);
            unit_spawner::spawn_units_in_hyperspace(scene.world.sim, {well, 0.f}, second, std::nullopt);
            EXPECT_NE(first[0]->get_position(), second[0]->get_position());
        }

        TEST(unit_spawner_test, units_that_cannot_jump_stand_at_the_edge_and_groups_form_up)
        {
            unit_spawner_scene scene;
            unit* const well = scene.galaxy.a;
            const double3 center = well->get_position();
            spawn_units_definition group;
            group.required_units.push_back(unit_spawner_required("test_supply_3"));
            group.required_units.push_back(unit_spawner_required("test_formation_leader"));
            group.required_units.push_back(unit_spawner_required("test_formation_wing"));
            unit_spawner spawner(scene.world.sim, group);
            spawner.hyperspace_arrival = hyperspace_spawn_params{well, 2.f};
            handler_recorder recorder(error_handler_result::skip, true);
            const std::vector<unit*> created = spawner.spawn_units();
            ASSERT_EQ(created.size(), 3u);
            // The first unit (hyperspace speed 2000) sets the distance; the
            // formation members have no hyperspace and stay at the edge.
            const std::vector<std::string> alerts = recorder.alert_texts();
            EXPECT_EQ(std::count(alerts.begin(), alerts.end(),
                                 fmt::format("Failed to spawn unit in hyperspace : {}", created[1]->to_string())),
                      1);
            const std::vector<std::string> logs = recorder.log_texts();
            EXPECT_EQ(std::count(logs.begin(), logs.end(),
                                 fmt::format("WARNING: spawned unit in formation has no formation def : {}",
                                             created[0]->to_string())),
                      1);
            const formation* joined = created[1]->get_formation_member().get_formation();
            ASSERT_NE(joined, nullptr);
            EXPECT_EQ(joined->get_units().size(), 2u);
            EXPECT_EQ(created[0]->get_formation_member().get_formation(), nullptr);
            // Both stand on the edge point, facing the centre.
            EXPECT_EQ(created[1]->get_position(), created[2]->get_position());
            const f64 edge = unit_spawner_planar_distance(created[1]->get_position(), center);
            const float3 inward = (center - created[1]->get_position()).to_float3() / static_cast<f32>(edge);
            for (const unit* each : {created[1], created[2]})
            {
                EXPECT_EQ(each->get_current_gravity_well(), well);
                EXPECT_NEAR(each->get_transform().basis.r2.x, inward.x, 1e-3f);
                EXPECT_NEAR(each->get_transform().basis.r2.z, inward.z, 1e-3f);
                EXPECT_EQ(each->get_orders().recovery_position.gravity_well, well);
            }
            EXPECT_NEAR(edge, unit_spawner_edge_distance(*well, -inward), 1e-2);
            // The jumper starts 4000 beyond the edge (2 s at 2000).
            EXPECT_EQ(created[0]->get_destination_gravity_well(), well);
            EXPECT_NEAR(unit_spawner_planar_distance(created[0]->get_position(), center), edge + 4000.0, 1e-1);
        }

        TEST(unit_spawner_test, a_structure_short_of_slots_is_built_finished_at_the_planet)
        {
            test_world world;
            velk::player* const owner = world.add_player(0, "test_player_planets");
            velk::player* const other = world.add_player(1, "test_player_planets");
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 4000.f}};
            params.primary_fixture_radius = 400.f;
            unit* const well = world.place_gravity_well({}, "test_gravity_well", params);
            unit* const planet = world.place_planet(well, {});
            change_unit_owner_player(world.sim, *planet, owner, false, false, false);
            const unit_definition& structure = world.get_unit_definition("test_built_structure");
            const auto status_for = [&](const velk::player& asking) {
                return planet->get_planet_data()
                    ->make_can_build_structure_query(asking, structure, false)
                    .get_full_status()
                    .get_type();
            };

            // The planet has room for one: the second is short of slots and
            // still built.
            spawn_units_definition definition;
            definition.required_units.push_back(unit_spawner_required("test_built_structure", int_range(2, 2)));
            const auto spawn_for = [&](velk::player* spawner_owner) {
                unit_spawner spawner(world.sim, definition);
                spawner._gravity_well = well;
                spawner.owner_player = spawner_owner;
                return spawner.spawn_units();
            };
            const std::vector<unit*> created = spawn_for(owner);
            ASSERT_EQ(created.size(), 2u);
            EXPECT_EQ(status_for(*owner), simulation_query_status_type::insufficient_civilian_structure_slots);
            for (const unit* each : created)
            {
                EXPECT_FALSE(each->get_build_data()->is_unbuilt());
                EXPECT_EQ(each->get_structure_data()->get_owner_planet(), planet);
                EXPECT_EQ(each->get_current_gravity_well(), well);
                EXPECT_EQ(world.sim.get_units().find_unit(each->get_id()), each);
            }
            // Another player's planet refuses for a reason other than room;
            // without an owner there is no build at all.
            EXPECT_EQ(status_for(*other), simulation_query_status_type::unit_is_not_owned_by_player);
            EXPECT_TRUE(spawn_for(other).empty());
            EXPECT_TRUE(spawn_for(nullptr).empty());
        }

        TEST(unit_spawner_test, formation_type_of_a_group)
        {
            test_world world;
            unit* const ship = world.create_unit("test_ship");
            EXPECT_EQ(get_formation_type_for_units({}), formation_type::strikecraft_only);
            const std::vector<unit*> ships{ship};
            EXPECT_EQ(get_formation_type_for_units(ships), formation_type::ships_and_structures);
        }
    } // namespace
} // namespace velk
