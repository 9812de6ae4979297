#include "engine/random/random_stream.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/modifiers/modifier_values.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/movement/unit_move_definition.h"
#include "game/simulations/units/movement/unit_move_helpers.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        destination unit_move_test_destination(unit* target)
        {
            destination result;
            result.target = target;
            return result;
        }

        // An order move toward the target with the common flags.
        bool unit_move_test_order(test_world& world, unit& mover, unit* target, bool allow_hyperspace,
                                  bool follow_target = false, f32 range = 0.f)
        {
            return mover.get_move().start_order_move(world.sim, std::nullopt, unit_move_test_destination(target), {},
                                                     std::nullopt, range, false, true, allow_hyperspace, false, false,
                                                     follow_target, {});
        }

        unit_move_segment unit_move_test_event(test_world& world, unit_move_segment_type type, unit* target)
        {
            unit_move_segment segment;
            segment.type = type;
            segment.create_tick = world.sim.get_current_tick();
            segment.destination = unit_move_test_destination(target);
            segment.max_linear_speed = 30.f;
            return segment;
        }

        std::vector<unit_move_segment_type> unit_move_test_plan_types(const unit_move& move)
        {
            std::vector<unit_move_segment_type> types;
            const std::vector<unit_move_segment>& array = move.get_segments().get_array();
            for (auto it = array.rbegin(); it != array.rend(); ++it)
            {
                types.push_back(it->type);
            }
            return types;
        }

        u32 unit_move_test_link_count(const unit& owner, unit* linked)
        {
            const auto found = owner.get_links().units.find(linked);
            return found == owner.get_links().units.end() ? 0u : found->second;
        }
    } // namespace

    TEST(unit_move_test, the_segment_id_skips_the_invalid_value_and_wraps_to_0)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        ship->get_move().next_segment_id = unit_move_segment_id(0xFFFFFFFEu);
        ASSERT_TRUE(ship->get_move().start_rotate(world.sim, std::nullopt, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, false));
        EXPECT_EQ(ship->get_move().get_segments().first_segment().id, unit_move_segment_id(0xFFFFFFFEu));
        EXPECT_EQ(ship->get_move().next_segment_id, unit_move_segment_id(0));
        // The physics goal now carries the segment's id.
        EXPECT_EQ(ship->get_physics_data().goal.move_segment_id, unit_move_segment_id(0xFFFFFFFEu));
    }

    TEST(unit_move_test, event_physics_follow_their_priorities_and_the_earlier_one_resumes)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const anchor = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 500.0});
        unit_move& move = ship->get_move();
        move.add_event_physics_segment(
            world.sim, unit_move_test_event(world, unit_move_segment_type::repel_from_position, anchor));
        ASSERT_EQ(move.get_event_physics_segments().size(), 1u);
        const unit_move_segment_id first_id = move.get_event_physics_segments().first_segment().id;
        // A brake (priority 1) below the current repel (3) is ignored.
        move.add_event_physics_segment(world.sim,
                                       unit_move_test_event(world, unit_move_segment_type::brake_to_stop, anchor));
        EXPECT_EQ(move.get_event_physics_segments().size(), 1u);
        // A second repel goes in front and owns the goal.
        move.add_event_physics_segment(
            world.sim, unit_move_test_event(world, unit_move_segment_type::repel_from_position, anchor));
        ASSERT_EQ(move.get_event_physics_segments().size(), 2u);
        const unit_move_segment& second = move.get_event_physics_segments().first_segment();
        EXPECT_NE(second.id, first_id);
        EXPECT_TRUE(second.owns_physics_goal(*ship));
        // The segments link the ship to the anchor, twice, once committed.
        world.sim.get_units().get_unit_link_change_manager().commit_changes();
        EXPECT_EQ(unit_move_test_link_count(*anchor, ship), 2u);
        move.clear_event_physics_segments(world.sim);
        world.sim.get_units().get_unit_link_change_manager().commit_changes();
        EXPECT_EQ(unit_move_test_link_count(*anchor, ship), 0u);
    }

    TEST(unit_move_test, attract_acceleration_is_the_speed_over_the_floored_ramp_time)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const anchor = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 500.0});
        unit_move_segment attract = unit_move_test_event(world, unit_move_segment_type::attract_to_position, anchor);
        attract.time_to_max_linear_speed = 0.f;
        ship->get_move().add_event_physics_segment(world.sim, attract);
        const unit_physics_goal& goal = ship->get_physics_data().goal;
        EXPECT_EQ(goal.goal_type, unit_physics_goal_type::attract_to_position);
        EXPECT_FLOAT_EQ(goal.external_max_linear_acceleration, 2000.f);
        EXPECT_EQ(goal.external_max_linear_speed, 30.f);
        ship->get_move().clear_event_physics_segments(world.sim);
    }

    TEST(unit_move_test, charge_times_follow_the_modifier_factor_and_never_go_negative)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit_hyperspace_definition hyperspace;
        hyperspace.charge_time = 2.f;
        EXPECT_EQ(get_hyperspace_charge_ticks(*ship, hyperspace, modifier_values{}), 200u);
        EXPECT_EQ(get_hyperspace_charge_ticks(*ship, hyperspace, modifier_values{0.f, -1.f}), 100u);
        EXPECT_EQ(get_hyperspace_charge_ticks(*ship, hyperspace, modifier_values{-5.f, 0.f}), 0u);
    }

    TEST(unit_move_test, relative_destinations_keep_range_from_the_surfaces_or_a_closer_distance)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 1000.0});
        // A bigger target: radius 20 against the ship's 10 would give 130;
        // the test ship has radius 10 and arrival tolerance 10 (scalar 1).
        unit* const target = world.create_unit("test_ship");
        const f32 tolerance = ship->get_definition()->physics->arrival_tolerance;
        const f32 radii = ship->get_definition()->spatial.radius + target->get_definition()->spatial.radius;
        const destination far = get_relative_destination(unit_move_test_destination(target), ship, ship->get_position(),
                                                         {}, std::nullopt, 100.f, false);
        ASSERT_TRUE(far.offset.has_value());
        EXPECT_FLOAT_EQ(far.offset->offset.z, radii + 100.f - tolerance);
        EXPECT_FLOAT_EQ(far.offset->offset.x, 0.f);
        // Already at 60 with accept_closer_range: the distance is kept.
        const destination close = get_relative_destination(unit_move_test_destination(target), ship, {0.0, 0.0, 60.0},
                                                           {}, std::nullopt, 100.f, true);
        EXPECT_FLOAT_EQ(close.offset->offset.z, 60.f);
        // A target exactly at the mover with no direction: the raw destination.
        const destination same =
            get_relative_destination(unit_move_test_destination(target), ship, {}, {}, std::nullopt, 100.f, false);
        EXPECT_FALSE(same.offset.has_value());
    }

    TEST(unit_move_test, plans_cross_a_lane_then_a_wormhole_in_travel_order)
    {
        test_world world;
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const ship = world.create_unit("test_ship", galaxy.a, nullptr, {500.0, 0.0, 0.0});
        // Inside the well without hyperspace: one segment.
        unit* const near = world.create_unit("test_ship", galaxy.a, nullptr, {900.0, 0.0, 0.0});
        ASSERT_TRUE(unit_move_test_order(world, *ship, near, false));
        EXPECT_EQ(unit_move_test_plan_types(ship->get_move()),
                  std::vector<unit_move_segment_type>{unit_move_segment_type::go_to_target});
        ship->get_move().clear_segments(world.sim);
        // Another well without hyperspace fails and leaves the move empty.
        EXPECT_FALSE(unit_move_test_order(world, *ship, galaxy.c, false));
        EXPECT_TRUE(ship->get_move().is_idle());
        ASSERT_TRUE(unit_move_test_order(world, *ship, galaxy.c, true));
        using type = unit_move_segment_type;
        EXPECT_EQ(unit_move_test_plan_types(ship->get_move()),
                  (std::vector<type>{type::exit_gravity_well, type::hyperspace_to_target, type::enter_wormhole,
                                     type::wormhole_travel_to_target, type::go_to_target}));
        const unit_move_segment& exit = ship->get_move().get_segments().first_segment();
        EXPECT_EQ(exit.source_gravity_well, galaxy.a);
        EXPECT_EQ(exit.destination.target, galaxy.b);
        EXPECT_EQ(exit.exit_gravity_well_status, unit_move_segment_exit_gravity_well_status::go_to_jump_position);
        // Without the wormhole there is no path, and a refused plan leaves
        // the move as it was.
        ship->get_move().clear_segments(world.sim);
        galaxy.lane_bc->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
        EXPECT_FALSE(unit_move_test_order(world, *ship, galaxy.c, true));
        EXPECT_TRUE(ship->get_move().is_idle());
    }

    TEST(unit_move_test, a_ship_jumps_to_another_well_and_arrives_there)
    {
        test_world world;
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const ship = world.create_unit("test_ship", galaxy.a, nullptr, {500.0, 0.0, 0.0});
        ASSERT_TRUE(unit_move_test_order(world, *ship, galaxy.planet, true));
        bool was_locked = false;
        bool cleared_while_locked = false;
        for (int i = 0; i < 6000 && ship->get_current_gravity_well() != galaxy.b; ++i)
        {
            world.run_tick();
            if (ship->get_current_phase_lane() != nullptr && !cleared_while_locked)
            {
                // A clear in hyperspace leaves exactly the locked flight.
                was_locked = ship->get_move().get_segments().is_first_segment_locked_now(*ship);
                ship->get_move().clear_segments(world.sim);
                EXPECT_EQ(ship->get_move().get_segments().size(), 1u);
                cleared_while_locked = true;
            }
        }
        EXPECT_TRUE(was_locked);
        EXPECT_EQ(ship->get_current_gravity_well(), galaxy.b);
        EXPECT_EQ(ship->get_current_phase_lane(), nullptr);
        // The flight finished and left the move idle.
        world.run_tick();
        EXPECT_TRUE(ship->get_move().is_idle());
    }

    TEST(unit_move_test, stop_removes_the_locked_flight_too)
    {
        test_world world;
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const ship = world.create_unit("test_ship", galaxy.a, nullptr, {500.0, 0.0, 0.0});
        ASSERT_TRUE(unit_move_test_order(world, *ship, galaxy.b, true));
        for (int i = 0; i < 6000 && ship->get_current_phase_lane() == nullptr; ++i)
        {
            world.run_tick();
        }
        ASSERT_TRUE(ship->get_move().get_segments().is_first_segment_locked_now(*ship));
        // A turn queues behind the flight once the rest of the plan is gone.
        ship->get_move().clear_segments(world.sim);
        ASSERT_TRUE(ship->get_move().start_rotate(world.sim, std::nullopt, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, false));
        EXPECT_EQ(ship->get_move().get_segments().size(), 2u);
        EXPECT_EQ(ship->get_move().get_segments().first_segment().type, unit_move_segment_type::hyperspace_to_target);
        ship->get_move().stop(world.sim);
        EXPECT_TRUE(ship->get_move().is_idle());
        EXPECT_EQ(ship->get_physics_data().rigid_body, unit_physics_rigid_body{});
    }

    TEST(unit_move_test, a_followed_target_is_chased_until_it_goes_and_the_links_follow)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const ship = world.create_unit("test_ship", well);
        unit* const target = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 600.0});
        ASSERT_TRUE(unit_move_test_order(world, *ship, target, false, true, 50.f));
        world.run_ticks(400);
        // Reached and renewed: the follow segment is still there.
        ASSERT_EQ(ship->get_move().get_segments().size(), 1u);
        EXPECT_EQ(unit_move_test_link_count(*target, ship), 1u);
        EXPECT_LT(length((ship->get_position() - target->get_position()).to_float3()), 150.f);
        // The target goes: the move lets go of it.
        world.sim.get_units().stage_release_unit(*target);
        world.commit();
        EXPECT_TRUE(ship->get_move().is_idle());
        EXPECT_FALSE(ship->get_physics_data().goal.goal_destination.has_value());
    }

    TEST(unit_move_test, an_empty_move_sums_its_terms_and_a_written_move_holds_every_key)
    {
        test_world world;
        unit* const well = world.place_gravity_well({});
        unit* const ship = world.create_unit("test_ship", well);
        unit_move& move = ship->get_move();
        move.next_segment_id = unit_move_segment_id(5);
        move.is_jump_with_formation_enabled = true;
        // The flag, the id, the empty pause position's offset, the angle and
        // the two unset ticks weighted 1 and 2.
        EXPECT_EQ(make_checksum(move),
                  1u + 5u + fletcher32_of(float3{}) + fletcher32_of(0.f) + 1u * 0xFFFFFFFFu + 2u * 0xFFFFFFFFu);
        unit* const target = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, 600.0});
        ASSERT_TRUE(unit_move_test_order(world, *ship, target, false));
        const std::string text = velk::testing::write_json_text([&move](serializer& s) { serialize(s, move); });
        EXPECT_NE(text.find("\"last_flight_pattern_condition_type_ticks\""), std::string::npos);
        move.clear_segments(world.sim);
    }

    TEST(unit_move_test, a_destination_behind_the_ship_starts_a_figure_whose_movements_run_first_in_order)
    {
        test_world world;
        // The ship faces +z; its target lies 1000 behind it.
        unit* const well = world.place_gravity_well({});
        unit* const ship = world.create_unit("test_figure_ship", well);
        unit* const target = world.create_unit("test_ship", well, nullptr, {0.0, 0.0, -1000.0});
        unit_move& move = ship->get_move();
        ASSERT_TRUE(unit_move_test_order(world, *ship, target, false));
        // The start's own update has no calculated destination yet.
        EXPECT_TRUE(move.get_flight_pattern_segments().empty());
        world.run_tick();
        const unit_move_segments& figure = move.get_flight_pattern_segments();
        ASSERT_EQ(figure.size(), 2u);
        EXPECT_TRUE(move.last_flight_pattern_condition_type_ticks[0].has_value());
        EXPECT_FALSE(move.last_flight_pattern_condition_type_ticks[1].has_value());
        // The figure's first movement is the plan's first, with its scalars.
        const unit_move_segment& first = figure.first_segment();
        EXPECT_EQ(first.type, unit_move_segment_type::do_flight_pattern);
        EXPECT_EQ(first.context, unit_move_segment_context::flight_pattern);
        EXPECT_EQ(first.destination.target, target);
        EXPECT_EQ(first.flight_pattern.linear_direction, (float3{1.f, 0.f, 0.f}));
        ASSERT_TRUE(first.move_limits_scalars.has_value());
        EXPECT_FLOAT_EQ(first.move_limits_scalars->max_linear_speed_scalar, 1.25f);
        EXPECT_EQ(figure.get_array().front().flight_pattern.linear_direction, (float3{0.f, 0.f, -1.f}));
        EXPECT_FALSE(figure.get_array().front().move_limits_scalars.has_value());
        // From the next update the figure owns the goal over the plan.
        ASSERT_TRUE(move.update({world.sim, 0.f}));
        ASSERT_FALSE(figure.empty());
        EXPECT_EQ(ship->get_physics_data().goal.move_segment_id, figure.first_segment().id);
        const std::vector<const unit_move_segment*> all = move.get_all_segments();
        ASSERT_EQ(all.size(), figure.size() + 1u);
        EXPECT_EQ(all.back()->type, unit_move_segment_type::go_to_target);
        // A clear ends the figure with the plan.
        move.clear_segments(world.sim);
        EXPECT_TRUE(move.is_idle());
    }

    TEST(unit_move_test, a_figure_condition_waits_past_its_minimum_time_and_needs_a_move_section)
    {
        test_world world;
        world.run_until_tick(60);
        unit* const ship = world.create_unit("test_figure_ship");
        unit* const target = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, -1000.0});
        const destination behind = unit_move_test_destination(target);
        unit_move& move = ship->get_move();
        const flight_pattern_condition_definition& mirror = ship->get_definition()->move->flight_pattern_conditions[1];
        ASSERT_EQ(mirror.type, flight_pattern_condition_type::mirror);
        // At tick 60, 50 ticks back is 0.6 - 0.1 = exactly 0.5 seconds.
        const u32 now = world.sim.get_current_tick().raw_value();
        ASSERT_EQ(now, 60u);
        struct
        {
            u32 ticks_since_last;
            bool is_picked;
        } const cases[] = {{50, false}, {51, true}, {0, false}};
        for (const auto& c : cases)
        {
            move.last_flight_pattern_condition_type_ticks[0] = simulation_tick(now - c.ticks_since_last);
            random_stream stream(7);
            const flight_pattern_definition* found =
                move.try_flight_pattern_condition(world.sim, stream, behind, mirror);
            EXPECT_EQ(found != nullptr, c.is_picked) << c.ticks_since_last;
            // A pick renews the type's tick; a refusal leaves it.
            EXPECT_EQ(move.last_flight_pattern_condition_type_ticks[0].raw_value(),
                      c.is_picked ? now : now - c.ticks_since_last);
        }
        // With no figure flown yet only the condition counts: ahead of the
        // ship "mirror" fails, and so does the drawn condition.
        move.last_flight_pattern_condition_type_ticks = {};
        unit* const ahead = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 1000.0});
        random_stream stream(7);
        EXPECT_EQ(move.choose_flight_pattern(world.sim, stream, unit_move_test_destination(ahead)), nullptr);
        EXPECT_NE(move.choose_flight_pattern(world.sim, stream, behind), nullptr);
        // A definition without a move section never flies figures.
        unit* const plain = world.create_unit("test_ship");
        EXPECT_EQ(plain->get_move().choose_flight_pattern(world.sim, stream, behind), nullptr);
    }

    TEST(unit_move_test, formation_members_keep_their_offset_turned_along_the_jump_and_the_order)
    {
        test_world world;
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const leader = world.create_unit("test_formation_leader", galaxy.a, nullptr, {500.0, 0.0, 0.0});
        unit* const member = world.create_unit("test_formation_wing", galaxy.a, nullptr, {500.0, 0.0, 100.0});
        formation* const joined =
            world.sim.get_units().get_formations().create_formation(formation_type::ships_and_structures);
        joined->add_unit(*leader);
        joined->add_unit(*member);
        joined->set_leader(leader);
        leader->get_formation_member().offset = {};
        member->get_formation_member().offset = {10.f, 0.f, 0.f};

        // Arriving in b from a (along +x): the member lands beside the
        // leader's point, level and across the jump.
        const unit_position_source& source = unit_position_source::get_default();
        const destination lead_arrival =
            get_hyperspace_arrival_destination(world.sim, *leader, galaxy.a, galaxy.b, source);
        const destination member_arrival =
            get_hyperspace_arrival_destination(world.sim, *member, galaxy.a, galaxy.b, source);
        ASSERT_TRUE(lead_arrival.offset.has_value() && member_arrival.offset.has_value());
        const float3 across = member_arrival.offset->offset - lead_arrival.offset->offset;
        EXPECT_NEAR(std::abs(across.z), 10.f, 1e-3f);
        EXPECT_NEAR(across.x, 0.f, 1e-3f);
        EXPECT_NEAR(across.y, 0.f, 1e-3f);

        // An order with a formation direction (+z): the same base point for
        // both (the direction, not the mover's bearing), the member's offset
        // turned to face +z added in world axes.
        unit* const target = world.create_unit("test_ship", galaxy.a, nullptr, {1'500.0, 0.0, 0.0});
        const auto go_to = [&](unit* to) {
            return make_go_to_target_segment(world.sim, unit_move_segment_context::normal, unit_move_segment_id(1),
                                             leader->get_transform(), std::nullopt, unit_move_test_destination(to), {},
                                             float3{0.f, 0.f, 1.f}, 0.f, false, true, false, false, false, false, {});
        };
        const unit_move_segment toward_ship = go_to(target);
        const destination lead_point = toward_ship.calculate_destination(world.sim, *leader, leader->get_move());
        const destination member_point = toward_ship.calculate_destination(world.sim, *member, member->get_move());
        ASSERT_TRUE(lead_point.offset.has_value() && member_point.offset.has_value());
        EXPECT_EQ(member_point.offset->space, galaxy_offset_space::global);
        const float3 beside = member_point.offset->offset - lead_point.offset->offset;
        EXPECT_NEAR(std::abs(beside.x), 10.f, 1e-3f);
        EXPECT_NEAR(beside.y, 0.f, 1e-3f);
        EXPECT_NEAR(beside.z, 0.f, 1e-3f);
        // A plain order into a gravity well keeps its point.
        const unit_move_segment into_well = go_to(galaxy.b);
        const destination well_point = into_well.calculate_destination(world.sim, *member, member->get_move());
        const destination plain_point =
            get_relative_destination(unit_move_test_destination(galaxy.b), member, member->get_position(), {},
                                     float3{0.f, 0.f, 1.f}, 0.f, false);
        EXPECT_EQ(well_point.target, galaxy.b);
        EXPECT_EQ(well_point.offset, plain_point.offset);
        world.sim.get_units().get_formations().release_formation(joined);
    }

    TEST(unit_move_test, the_can_move_query_gives_the_first_reason_in_order)
    {
        test_world world;
        const test_world::small_galaxy galaxy = world.place_small_galaxy();
        unit* const unlinked = world.place_gravity_well({0.0, 0.0, 90'000.0}, "test_gravity_well");
        unit* const ship = world.create_unit("test_ship", galaxy.a, nullptr, {500.0, 0.0, 0.0});
        unit* const without_hyperspace = world.create_unit("test_figure_ship", galaxy.a, nullptr, {600.0, 0.0, 0.0});
        unit* const without_physics = world.create_unit("test_formation_wing", galaxy.a, nullptr, {700.0, 0.0, 0.0});
        using status = simulation_query_status_type;
        struct
        {
            unit* mover;
            unit* target;
            status expected;
        } const cases[] = {
            {without_physics, galaxy.b, status::unit_cannot_move},
            {without_hyperspace, galaxy.b, status::unit_cannot_hyperspace_ever},
            {without_hyperspace, ship, status::ok},
            {ship, galaxy.c, status::ok},
            {ship, unlinked, status::unit_has_no_path_to_destination},
        };
        for (const auto& c : cases)
        {
            const unit_move_can_move_query query =
                c.mover->get_move().make_can_move_query(world.sim, unit_move_test_destination(c.target), false);
            EXPECT_EQ(query.get_status().get_type(), c.expected)
                << c.mover->to_string() << " " << c.target->to_string();
        }
        // No path when the lane to the next well goes.
        galaxy.lane_ab->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
        EXPECT_EQ(ship->get_move().find_path_status(world.sim, unit_move_test_destination(galaxy.c), false),
                  global_path_finder_status::no_path);
        // A special operation status only counts once a path is found.
        unit_move_can_move_query query;
        query.can_move = true;
        query.path_status = global_path_finder_status::no_path_due_to_gravity_well_unit_limit;
        query.special_operation_status = status::special_operation_unit_cannot_move_too_far;
        query.is_wormhole_research_unmet = true;
        EXPECT_EQ(query.get_status().get_type(),
                  status::unit_has_no_path_to_destination_due_to_gravity_well_unit_limit);
        query.path_status = global_path_finder_status::found;
        EXPECT_EQ(query.get_status().get_type(), status::special_operation_unit_cannot_move_too_far);
        query.special_operation_status.reset();
        EXPECT_EQ(query.get_status().get_type(), status::wormhole_travel_research_prerequisites_not_met);
    }
} // namespace velk
