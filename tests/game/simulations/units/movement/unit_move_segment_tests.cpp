#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/movement/unit_move_segment.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::write_json_text;

        std::string write_segment(unit_move_segment& segment)
        {
            return write_json_text([&segment](serializer& s) { serialize(s, segment); });
        }

        std::vector<std::string> read_segment(const std::string& text, unit_move_segment& segment)
        {
            json_string_reader r(text, false);
            r.get_reader().set_log_errors_only(true);
            // The references are recorded for a fix-up that is not run here.
            simulation_serializer_params params(nullptr, nullptr, true);
            serializer& s = r.get_serializer();
            s.set_params(&params);
            serialize(s, segment);
            simulation_serializer_params::remove(s);
            return r.get_reader().get_errors();
        }

        std::vector<std::string> top_level_keys(const std::string& text)
        {
            std::vector<std::string> keys;
            std::size_t at = 0;
            while ((at = text.find("\n    \"", at)) != std::string::npos)
            {
                at += 6;
                keys.push_back(text.substr(at, text.find('"', at) - at));
            }
            return keys;
        }
    } // namespace

    TEST(unit_move_segment_test, keys_are_written_in_order_and_a_segment_reads_back_with_its_checksum)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit* const target = world.create_unit("test_ship", nullptr, nullptr, {0.0, 0.0, 50.0});
        destination to_target;
        to_target.target = target;
        unit_move_segment segment = make_go_to_target_segment_for_unit(world.sim, unit_move_segment_context::normal,
                                                                       unit_move_segment_id(7), *ship, to_target);
        segment.forward = {0.f, 0.f, 1.f};
        segment.alignment.angle = 0.5f;
        const std::string text = write_segment(segment);
        EXPECT_EQ(top_level_keys(text), (std::vector<std::string>{"id",
                                                                  "type",
                                                                  "context",
                                                                  "create_tick",
                                                                  "start_basis",
                                                                  "source_gravity_well",
                                                                  "destination",
                                                                  "relative_destination",
                                                                  "is_calculate_destination_enabled",
                                                                  "is_change_gravity_well_to_destination_enabled",
                                                                  "range",
                                                                  "accept_closer_range",
                                                                  "stop_at_destination",
                                                                  "allow_hyperspace",
                                                                  "check_is_gravity_well_existence_known",
                                                                  "do_threat_avoidance_pathing",
                                                                  "follow_target",
                                                                  "flight_pattern",
                                                                  "forward",
                                                                  "up",
                                                                  "do_banking",
                                                                  "exit_gravity_well_status",
                                                                  "orbit_roll_angle",
                                                                  "alignment",
                                                                  "initial_linear_speed",
                                                                  "max_linear_speed",
                                                                  "time_to_max_linear_speed",
                                                                  "calculated_destination"}));

        // Without a simulation to fix the pointers up, the target reads as
        // none; everything else comes back.
        unit_move_segment read_back;
        EXPECT_TRUE(read_segment(text, read_back).empty());
        EXPECT_EQ(read_back.id, unit_move_segment_id(7));
        EXPECT_EQ(read_back.type, unit_move_segment_type::go_to_target);
        EXPECT_FALSE(read_back.synchronized_formation_id.has_value());
        EXPECT_FALSE(read_back.finished_tick.has_value());
        read_back.destination = segment.destination;
        EXPECT_EQ(make_checksum(read_back), make_checksum(segment));

        // The checksum's terms: one flag, the id and the type move it as written.
        unit_move_segment changed = segment;
        changed.follow_target = true;
        EXPECT_EQ(make_checksum(changed), make_checksum(segment) + 1u);
        changed.id = unit_move_segment_id(9);
        EXPECT_EQ(make_checksum(changed), make_checksum(segment) + 3u);
        changed.range = 2.f;
        EXPECT_EQ(make_checksum(changed), make_checksum(segment) + 3u + fletcher32_of(2.f) - fletcher32_of(0.f));
    }

    TEST(unit_move_segment_test, an_out_of_range_enumeration_is_a_reader_error_that_keeps_the_field)
    {
        unit_move_segment segment;
        segment.type = unit_move_segment_type::orbit_target;
        const std::string text = write_segment(segment);
        const std::pair<std::string, std::string> cases[] = {
            {"\"type\": 9", "\"type\": 13"},
            {"\"context\": 0", "\"context\": 4"},
            {"\"exit_gravity_well_status\": 0", "\"exit_gravity_well_status\": 5"},
        };
        for (const auto& [from, to] : cases)
        {
            std::string edited = text;
            edited.replace(edited.find(from), from.size(), to);
            unit_move_segment read_back;
            read_back.type = unit_move_segment_type::face_direction;
            const std::vector<std::string> errors = read_segment(edited, read_back);
            ASSERT_EQ(errors.size(), 1u) << to;
            const std::string key = from.substr(1, from.find('"', 1) - 1);
            EXPECT_NE(errors[0].find("enum out of range. key=" + key + " value="), std::string::npos) << errors[0];
        }
        unit_move_segment kept;
        kept.type = unit_move_segment_type::face_direction;
        std::string edited = text;
        edited.replace(edited.find("\"type\": 9"), 9, "\"type\": 13");
        read_segment(edited, kept);
        EXPECT_EQ(kept.type, unit_move_segment_type::face_direction);
    }

    TEST(unit_move_segment_test, text_lock_and_event_priorities)
    {
        test_world world;
        unit* const ship = world.create_unit("test_ship");
        unit_move_segment exit;
        exit.type = unit_move_segment_type::exit_gravity_well;
        exit.id = unit_move_segment_id(7);
        exit.exit_gravity_well_status = unit_move_segment_exit_gravity_well_status::rotate_to_charge;
        exit.destination.target = ship;
        EXPECT_EQ(exit.to_string(), "exit_gravity_well:normal:7:rotate_to_charge -> " + exit.destination.to_string());
        unit_move_segment go_to;
        go_to.type = unit_move_segment_type::go_to_target;
        go_to.context = unit_move_segment_context::flight_pattern;
        go_to.id = unit_move_segment_id(3);
        EXPECT_EQ(go_to.to_string(), "go_to_target:flight_pattern:3");

        // A hyperspace segment is locked once its goal carries its id.
        unit_move_segment jump;
        jump.type = unit_move_segment_type::hyperspace_to_target;
        jump.id = unit_move_segment_id(11);
        EXPECT_FALSE(jump.is_locked_now(*ship));
        ship->get_physics_data().goal.move_segment_id = unit_move_segment_id(11);
        EXPECT_TRUE(jump.is_locked_now(*ship));
        jump.renew_id(world.sim, *ship, unit_move_segment_id(12));
        EXPECT_FALSE(ship->get_physics_data().goal.move_segment_id.has_value());
        EXPECT_FALSE(jump.is_locked_now(*ship));

        const std::pair<unit_move_segment_type, f32> priorities[] = {
            {unit_move_segment_type::none, -1.f},
            {unit_move_segment_type::go_to_target, 0.f},
            {unit_move_segment_type::stabilize_linear_velocity, 0.f},
            {unit_move_segment_type::brake_to_stop, 1.f},
            {unit_move_segment_type::attract_to_position, 2.f},
            {unit_move_segment_type::repel_from_position, 3.f},
        };
        for (const auto& [type, priority] : priorities)
        {
            EXPECT_EQ(get_event_physics_priority(type), priority);
        }
    }
} // namespace velk
