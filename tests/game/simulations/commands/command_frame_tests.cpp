#include "game/simulations/commands/command_frame.h"

#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/packets/client_to_server_packets.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/simulation_units.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/commands/command_round_trips.h"
#include "tests/game/test_world/test_scenario.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // A frame of a stop command for the units, at the tick for player 2.
        command_frame make_stop_frame(u32 tick, std::vector<entity_id> unit_ids = {entity_id(4)})
        {
            auto stop = std::make_unique<stop_units_command>();
            stop->unit_ids = std::move(unit_ids);
            return command_frame{simulation_tick(tick), player_index(2), std::move(stop)};
        }

        std::string write_frames_json(const std::function<void(serializer&)>& body)
        {
            json_string_writer writer;
            body(writer.get_serializer());
            return writer.get_string();
        }

        // The queue's frames after the tick, written through its view and
        // read back as a peer receives them.
        command_frame_queue send_frames_after(const command_frame_queue& queue, simulation_tick tick)
        {
            command_frame_queue_view view{&queue, tick};
            const std::string text = write_frames_json([&](serializer& s) { serialize(s, view); });
            command_frame_queue read;
            json_string_reader reader(text, true);
            reader.get_reader().set_log_errors_only(true);
            serialize(reader.get_serializer(), read);
            EXPECT_TRUE(reader.get_reader().get_errors().empty()) << text;
            return read;
        }

        // The ticks of the queue's frames, front first.
        std::vector<u32> frame_ticks_of(const command_frame_queue& queue)
        {
            std::vector<u32> ticks;
            for (const command_frame& frame : queue)
            {
                ticks.push_back(frame.execute_tick.value());
            }
            return ticks;
        }

        TEST(command_frame_test, a_frame_writes_its_tick_player_command_id_and_command_in_that_order)
        {
            command_frame frame = make_stop_frame(5, {entity_id(0), entity_id(9)});
            frame.command->get_latency_data() = {1.25f, simulation_tick(3)};
            const std::string text = write_frames_json([&](serializer& s) { serialize(s, frame); });
            EXPECT_EQ(text, R"({
    "execute_tick": 5,
    "player_index": 2,
    "command_id": 5,
    "command": {
        "latency_data": {
            "client_send_time": 1.250,
            "client_send_tick": 3
        },
        "unit_ids": [
            0,
            9
        ]
    }
})");
            command_frame read;
            json_string_reader reader(text, true);
            reader.get_reader().set_log_errors_only(true);
            serialize(reader.get_serializer(), read);
            EXPECT_TRUE(reader.get_reader().get_errors().empty());
            EXPECT_EQ(read.execute_tick, simulation_tick(5));
            EXPECT_EQ(read.player_index, player_index(2));
            ASSERT_NE(read.command, nullptr);
            EXPECT_EQ(velk::testing::write_command_json(*read.command),
                      velk::testing::write_command_json(*frame.command));
        }

        TEST(command_frame_test, a_copy_is_a_new_command_with_equal_fields_and_latency_data)
        {
            command_frame source = make_stop_frame(8, {entity_id(1), entity_id(2), entity_id(3)});
            source.command->get_latency_data() = {0.5f, simulation_tick(6)};
            source.command->set_serialized_size(19);
            command_frame copied;
            copy(source, copied);
            ASSERT_NE(copied.command, nullptr);
            EXPECT_NE(copied.command.get(), source.command.get());
            EXPECT_EQ(copied.execute_tick, source.execute_tick);
            EXPECT_EQ(copied.player_index, source.player_index);
            EXPECT_EQ(copied.command->get_command_id(), command_id::stop_units);
            EXPECT_EQ(dynamic_cast<stop_units_command&>(*copied.command).unit_ids,
                      dynamic_cast<stop_units_command&>(*source.command).unit_ids);
            EXPECT_EQ(copied.command->get_latency_data(), source.command->get_latency_data());
            EXPECT_EQ(copied.command->get_checksum(), source.command->get_checksum());
            EXPECT_FALSE(copied.command->get_serialized_size().has_value());

            handler_recorder recorder;
            copy(source, copied);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"destination.command == nullptr"});
        }

        TEST(command_frame_test, frames_keep_their_order_and_upper_bound_finds_the_first_later_tick)
        {
            command_frame_queue queue;
            for (const u32 tick : {5u, 5u, 6u})
            {
                queue.push(make_stop_frame(tick));
            }
            const auto position = [&queue](u32 tick) {
                return queue.upper_bound(simulation_tick(tick)) - queue.begin();
            };
            EXPECT_EQ(position(4), 0);
            EXPECT_EQ(position(5), 2);
            EXPECT_EQ(position(6), 3);
            EXPECT_EQ(frame_ticks_of(queue), (std::vector<u32>{5, 5, 6}));

            handler_recorder recorder;
            queue.push(make_stop_frame(4));
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"_command_frames.back().execute_tick <= frame.execute_tick"});
            EXPECT_EQ(frame_ticks_of(queue), (std::vector<u32>{5, 5, 6, 4}));

            queue.pop_front();
            EXPECT_EQ(frame_ticks_of(queue), (std::vector<u32>{5, 6, 4}));
            command_frame_queue later;
            later.push(make_stop_frame(9));
            recorder.clear();
            command_frame_queue appended;
            appended.push(make_stop_frame(2));
            appended.append(later);
            EXPECT_TRUE(later.empty());
            EXPECT_EQ(frame_ticks_of(appended), (std::vector<u32>{2, 9}));
            EXPECT_TRUE(recorder.assert_texts().empty());
        }

        TEST(command_frame_test, the_size_estimate_adds_the_commands_after_the_tick_to_eight)
        {
            command_frame_queue queue;
            queue.push(make_stop_frame(5));
            queue.back().command->set_serialized_size(7);
            EXPECT_EQ(queue.get_serialized_size_until(simulation_tick(5)), 8u);

            command_frame eleven = make_stop_frame(6);
            eleven.command->set_serialized_size(11);
            queue.push(std::move(eleven));
            command_frame twenty = make_stop_frame(7);
            twenty.command->set_serialized_size(20);
            queue.push(std::move(twenty));
            EXPECT_EQ(queue.get_serialized_size_until(simulation_tick(5)), 39u);
            EXPECT_EQ(queue.get_serialized_size_until(simulation_tick(4)), 46u);

            // The server's own commands are sized when made.
            simulation_sync_error sync_error;
            sync_error.tick = simulation_tick(7);
            sync_error.player_index_b = player_index(1);
            command_frame reported{simulation_tick(8), player_index(0), make_sync_error_detected_command(sync_error)};
            const u64 sync_size = *reported.command->get_serialized_size();
            EXPECT_EQ(sync_size, measure_command_serialized_size(*reported.command));
            queue.push(std::move(reported));
            command_frame human{simulation_tick(8), player_index(0),
                                make_set_player_human_state_command(player_human_state::connected, u"Ada", {})};
            const u64 human_size = *human.command->get_serialized_size();
            EXPECT_GT(human_size, 0u);
            queue.push(std::move(human));
            EXPECT_EQ(queue.get_serialized_size_until(simulation_tick(7)), 8u + sync_size + human_size);

            handler_recorder recorder;
            queue.push(make_stop_frame(9));
            EXPECT_EQ(queue.get_serialized_size_until(simulation_tick(8)), 8u);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"command_size.has_value()"});
        }

        TEST(command_frame_test, a_view_writes_the_frames_after_its_tick_for_the_queue_to_read)
        {
            command_frame_queue queue;
            for (const u32 tick : {3u, 4u, 6u})
            {
                queue.push(make_stop_frame(tick, {entity_id(tick)}));
            }
            const auto read_view = [&queue](simulation_tick tick) {
                return frame_ticks_of(send_frames_after(queue, tick));
            };
            EXPECT_EQ(read_view(simulation_tick()), (std::vector<u32>{3, 4, 6}));
            EXPECT_EQ(read_view(simulation_tick(3)), (std::vector<u32>{4, 6}));
            EXPECT_EQ(read_view(simulation_tick(6)), std::vector<u32>{});
            EXPECT_EQ(write_frames_json([&](serializer& s) {
                          command_frame_queue_view view{&queue, simulation_tick(6)};
                          serialize(s, view);
                      }),
                      "{\n    \"command_frames\": []\n}");
        }

        TEST(command_frame_test, reading_keeps_the_written_order_of_frames)
        {
            const std::string text = R"({"command_frames": [
                {"execute_tick": 6, "command_id": 70, "command": {"latency_data": {"client_send_time": 0}}},
                {"execute_tick": 5, "player_index": 1, "command_id": 5,
                 "command": {"latency_data": {"client_send_time": 0}, "unit_ids": [3]}}]})";
            command_frame_queue read;
            json_string_reader reader(text, true);
            reader.get_reader().set_log_errors_only(true);
            serialize(reader.get_serializer(), read);
            EXPECT_TRUE(reader.get_reader().get_errors().empty());
            EXPECT_EQ(frame_ticks_of(read), (std::vector<u32>{6, 5}));
            EXPECT_EQ(read.front().command->get_command_id(), command_id::surrender);
            EXPECT_FALSE(read.front().player_index.has_value());
            EXPECT_EQ(read.back().command->get_command_id(), command_id::stop_units);
        }

        TEST(command_frame_test, frames_with_a_bad_id_or_no_tick_are_read_errors_that_queue_nothing)
        {
            struct bad_frame_case
            {
                i32 command_id;
                u32 execute_tick;
                std::string error;
            };
            const bad_frame_case cases[] = {
                {73, 4, "enum out of range. key=command_id value=73"},
                {-1, 4, "enum out of range. key=command_id value=-1"},
                {1000, 4, "enum out of range. key=command_id value=1000"},
                {5, 0xffffffff, "command frame without execute_tick"},
            };
            for (const bad_frame_case& each : cases)
            {
                // A valid frame first, then the bad one, as a server would send them.
                std::vector<u8> data(64);
                bitbuffer_writer writer(data, nullptr);
                serializer writing(writer);
                writer.begin_array("command_frames", 2, size_compression{}, false, false);
                command_frame good = make_stop_frame(3);
                serialize(writing, good);
                writing.get_writer().write_u32("execute_tick", each.execute_tick, value_compression{});
                writing.get_writer().write_presence("player_index", false);
                writing.get_writer().write_i32("command_id", each.command_id);
                writer.end_array();

                handler_recorder recorder(error_handler_result::skip, true);
                command_frame_queue read;
                bitbuffer_reader reader(std::span<const u8>(data.data(), (writer.get_bit_position() + 7) / 8));
                serializer s(reader);
                serialize(s, read);
                EXPECT_EQ(reader.get_first_error(), each.error);
                EXPECT_EQ(frame_ticks_of(read), std::vector<u32>{3}) << each.error;

                command_frame frame;
                json_string_reader json(fmt::format(R"({{"execute_tick": {}, "command_id": {}, "command": {{}}}})",
                                                    each.execute_tick, each.command_id),
                                        false);
                json.get_reader().set_log_errors_only(true);
                serialize(json.get_serializer(), frame);
                EXPECT_EQ(json.get_reader().get_errors(), std::vector<std::string>{each.error});
                EXPECT_EQ(frame.command, nullptr);
            }
        }

        TEST(command_frame_test, an_execute_command_packet_keeps_the_bytes_of_its_command)
        {
            execute_command_packet sent;
            auto move = std::make_unique<move_command>();
            move->mover_ids = {entity_id(1), entity_id(2)};
            move->target_id = entity_id(3);
            move->spacing_scalar = 2.f;
            const u64 command_size = measure_command_serialized_size(*move);
            sent.command = std::move(move);

            std::vector<u8> data(64);
            bitbuffer_writer writer(data, nullptr);
            serializer writing(writer);
            sent.serialize(writing);
            // The id takes 32 bits ahead of the command.
            EXPECT_EQ((writer.get_bit_position() + 7) / 8, 4 + command_size);

            execute_command_packet received;
            bitbuffer_reader reader(data);
            serializer s(reader);
            received.serialize(s);
            EXPECT_EQ(reader.get_error_count(), 0u);
            ASSERT_NE(received.command, nullptr);
            EXPECT_EQ(received.command->get_serialized_size(), std::optional<u64>(command_size));
            EXPECT_EQ(received.command->get_checksum(), sent.command->get_checksum());

            std::vector<u8> bad(8);
            bitbuffer_writer bad_writer(bad, nullptr);
            bad_writer.write_i32("command_id", 73);
            handler_recorder recorder(error_handler_result::skip, true);
            bitbuffer_reader bad_reader(bad);
            serializer bad_s(bad_reader);
            received.serialize(bad_s);
            EXPECT_EQ(bad_reader.get_first_error(), "enum out of range. key=command_id value=73");
            EXPECT_EQ(received.command, nullptr);
        }

        TEST(command_frame_test, the_same_frames_keep_two_simulations_of_one_seed_equal_at_every_tick)
        {
            using velk::testing::test_world;
            using velk::testing::test_world_options;
            scenario test_scenario = velk::testing::make_test_scenario();
            test_world sender(test_world_options::not_set_up());
            test_world receiver(test_world_options::not_set_up());
            for (test_world* each : {&sender, &receiver})
            {
                each->sim.load_scenario_details(test_scenario, 5, velk::testing::make_test_player_slots(2),
                                                simulation_options{}, {});
            }
            const std::size_t first_unit_count = sender.sim.get_units().get_all_units().size();
            command_frame_queue sent;
            command_frame_queue received;
            for (u32 tick = 0; tick < 200; ++tick)
            {
                for (command_frame& frame : velk::testing::make_test_command_frames(sender))
                {
                    sent.push(std::move(frame));
                }
                // The peer gets the frames the way the server sends them.
                command_frame_queue arrived = send_frames_after(sent, sender.sim.get_current_tick());
                received.append(arrived);
                velk::testing::run_tick_with_frames(sender, sent);
                velk::testing::run_tick_with_frames(receiver, received);
                ASSERT_EQ(sender.sim.make_checksum(simulation_checksum_quality::full, nullptr),
                          receiver.sim.make_checksum(simulation_checksum_quality::full, nullptr))
                    << "tick " << tick;
            }
            EXPECT_TRUE(received.empty());
            // The frames did act: ships were made.
            EXPECT_GT(receiver.sim.get_units().get_all_units().size(), first_unit_count);
        }
    } // namespace
} // namespace velk
