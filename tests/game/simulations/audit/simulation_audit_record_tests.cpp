#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/audit/simulation_audit_record.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;
        using velk::testing::temp_folder;
        using entry_type = simulation_audit_record_entry_type;

        simulation_audit_record_entry make_entry(entry_type type, u32 source, u32 destination = 0, u32 checksum_0 = 0,
                                                 u32 checksum_1 = 0, std::string message = {})
        {
            simulation_audit_record_entry entry;
            entry.type = type;
            entry.source = named_integral<u32>(source);
            if (type != entry_type::create_unit && type != entry_type::player_ai)
            {
                entry.destination = named_integral<u32>(destination);
            }
            entry.checksum_0 = checksum_0;
            entry.checksum_1 = checksum_1;
            entry.message = std::move(message);
            return entry;
        }

        TEST(simulation_audit_record_entry_test, text_of_each_type)
        {
            EXPECT_EQ(make_entry(entry_type::create_unit, 4).to_string(), "create_unit : 4");
            EXPECT_EQ(make_entry(entry_type::add_pending_damage, 4, 9, 1234).to_string(),
                      "add_pending_damage : 4 -> 9 (1234)");
            EXPECT_EQ(make_entry(entry_type::add_planet_bombing_damage, 4, 9, 4294967295u).to_string(),
                      "add_planet_bombing_damage : 4 -> 9 (4294967295)");
            EXPECT_EQ(make_entry(entry_type::update_physics_goal_destination, 4, 9, 1, 2).to_string(),
                      "update_physics_goal_destination : 4 -> 9 (1, 2)");
            EXPECT_EQ(make_entry(entry_type::player_ai, 4, 0, 0, 0, "attack").to_string(), "player_ai : 4 -> attack");
            EXPECT_EQ(simulation_audit_record_entry{}.to_string(), "create_unit : none");

            handler_recorder recorder;
            simulation_audit_record_entry bad;
            bad.type = entry_type::count;
            EXPECT_EQ(bad.to_string(), "");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
            bad.type = static_cast<entry_type>(9);
            EXPECT_EQ(bad.to_string(), "");
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST(simulation_audit_record_entry_test, writes_only_the_fields_of_its_type)
        {
            struct written
            {
                simulation_audit_record_entry entry;
                std::vector<std::string> calls;
            };
            simulation_audit_record_entry without_destination = make_entry(entry_type::add_pending_damage, 4, 9, 7);
            without_destination.destination = {};
            const written cases[] = {
                {make_entry(entry_type::create_unit, 4),
                 {"i32 type 0", "presence source true", "u32 source 4 compression=0"}},
                {without_destination,
                 {"i32 type 1", "u32 checksum_0 7 compression=0", "presence source true", "u32 source 4 compression=0",
                  "presence destination false"}},
                {make_entry(entry_type::update_physics_goal_destination, 4, 9, 1, 2),
                 {"i32 type 3", "u32 checksum_0 1 compression=0", "u32 checksum_1 2 compression=0",
                  "presence source true", "u32 source 4 compression=0", "presence destination true",
                  "u32 destination 9 compression=0"}},
                {make_entry(entry_type::player_ai, 4, 0, 0, 0, "attack"),
                 {"i32 type 4", "presence source true", "u32 source 4 compression=0", "string message attack"}},
            };
            for (const written& c : cases)
            {
                simulation_audit_record_entry entry = c.entry;
                recording_writer writer;
                {
                    serializer s(writer);
                    serialize(s, entry);
                }
                EXPECT_EQ(writer.calls, c.calls);
            }
        }

        TEST(simulation_audit_record_entry_test, reads_back_by_type)
        {
            // A player_ai entry with its message.
            scripted_reader ai_reader({i64{4}, true, i64{6}, std::string("attack")});
            simulation_audit_record_entry ai;
            {
                serializer s(ai_reader);
                serialize(s, ai);
            }
            EXPECT_TRUE(ai_reader.errors.empty());
            EXPECT_EQ(ai, make_entry(entry_type::player_ai, 6, 0, 0, 0, "attack"));

            // A pending damage entry has no message.
            scripted_reader damage_reader({i64{1}, i64{55}, true, i64{6}, true, i64{8}});
            simulation_audit_record_entry damage;
            {
                serializer s(damage_reader);
                serialize(s, damage);
            }
            EXPECT_EQ(damage_reader.remaining(), 0u);
            EXPECT_EQ(damage, make_entry(entry_type::add_pending_damage, 6, 8, 55));

            // A type out of range keeps the previous type and reads its fields.
            scripted_reader bad_reader({i64{5}, true, i64{3}});
            simulation_audit_record_entry bad;
            {
                serializer s(bad_reader);
                serialize(s, bad);
            }
            EXPECT_EQ(bad_reader.errors, std::vector<std::string>{"enum out of range. key=type value=5"});
            EXPECT_EQ(bad, make_entry(entry_type::create_unit, 3));
        }

        TEST(simulation_audit_record_test, begin_keeps_500_frames_more_than_asked)
        {
            simulation_audit_record record;
            EXPECT_FALSE(record.is_active());
            record.begin(0);
            EXPECT_EQ(record.get_frames().size(), 500u);
            EXPECT_EQ(record.get_frame_cursor(), 0u);
            EXPECT_TRUE(record.is_active());

            handler_recorder recorder;
            record.begin(10);
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_frames.empty()"});
        }

        TEST(simulation_audit_record_test, the_ring_reuses_the_oldest_frame)
        {
            simulation_audit_record record;
            record.begin(0);
            record.advance_frame(simulation_tick(1));
            record.add_entry(make_entry(entry_type::create_unit, 1));
            const u64 first_frame = *record.get_frame_cursor();
            for (u32 tick = 2; tick <= 500; ++tick)
            {
                record.advance_frame(simulation_tick(tick));
            }
            record.advance_frame(simulation_tick(501));
            EXPECT_EQ(record.get_frame_cursor(), first_frame);
            record.add_entry(make_entry(entry_type::create_unit, 2));
            const simulation_audit_record_frame& frame = record.get_frames()[first_frame];
            EXPECT_EQ(frame.tick, simulation_tick(501));
            ASSERT_EQ(frame.entries.size(), 1u);
            EXPECT_EQ(frame.entries[0].source, named_integral<u32>(2));
        }

        TEST(simulation_audit_record_test, a_sync_error_stops_the_record_once)
        {
            simulation_audit_record record;
            record.begin(2);
            record.advance_frame(simulation_tick(1));
            record.set_sync_error_tick(simulation_tick(1));
            EXPECT_FALSE(record.is_active());
            const std::optional<u64> cursor = record.get_frame_cursor();
            record.advance_frame(simulation_tick(2));
            EXPECT_EQ(record.get_frame_cursor(), cursor);

            handler_recorder recorder;
            record.add_entry(make_entry(entry_type::create_unit, 1));
            record.set_sync_error_tick(simulation_tick(2));
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"is_active()", "!_sync_error_tick.has_value()"}));
            recorder.clear();
            record.begin(0);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"_frames.empty()", "!_sync_error_tick.has_value()"}));

            record.reset();
            EXPECT_FALSE(record.is_active());
            EXPECT_FALSE(record.get_sync_error_tick().has_value());
            EXPECT_TRUE(record.get_frames().empty());
        }

        TEST(simulation_audit_record_test, text_dump_in_ring_order_from_the_cursor)
        {
            simulation_audit_record record;
            record.begin(0);
            for (u32 tick = 1; tick <= 502; ++tick)
            {
                record.advance_frame(simulation_tick(tick));
                if (tick == 300 || tick == 501 || tick == 502)
                {
                    record.add_entry(make_entry(entry_type::create_unit, tick));
                }
            }
            record.add_entry(make_entry(entry_type::player_ai, 7, 0, 0, 0, "retreat"));
            record.set_sync_error_tick(simulation_tick(502));

            temp_folder folder;
            ASSERT_TRUE(record.write_text(folder / "audit.txt"));
            // The cursor's frame (tick 502) comes first, then the oldest
            // ticks onward.
            EXPECT_EQ(read_file_bytes(folder / "audit.txt"), "sync_error_tick=502\n"
                                                             "frames=500\n"
                                                             "[502] create_unit : 502\n"
                                                             "[502] player_ai : 7 -> retreat\n"
                                                             "[300] create_unit : 300\n"
                                                             "[501] create_unit : 501\n");
        }

        TEST(simulation_audit_record_test, text_dump_of_an_empty_record_and_of_an_unwritable_path)
        {
            temp_folder folder;
            simulation_audit_record record;
            ASSERT_TRUE(record.write_text(folder / "empty.txt"));
            EXPECT_EQ(read_file_bytes(folder / "empty.txt"), "sync_error_tick=none\nframes=0\n");

            handler_recorder recorder;
            EXPECT_FALSE(record.write_text(folder / "missing" / "audit.txt"));
            EXPECT_EQ(recorder.alerts().size(), 1u);
            EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
        }

        TEST(simulation_audit_record_test, serializes_frames_cursor_and_sync_error_tick)
        {
            simulation_audit_record record;
            record.begin(0);
            record.advance_frame(simulation_tick(8));
            record.add_entry(make_entry(entry_type::create_unit, 3));
            record.set_sync_error_tick(simulation_tick(8));

            recording_writer writer;
            {
                serializer s(writer);
                serialize(s, record);
            }
            ASSERT_GE(writer.calls.size(), 12u);
            EXPECT_EQ(writer.calls[0], "begin_array frames size=500 compression=0 fixed=false single_line=false");
            const std::vector<std::string> first_frame(writer.calls.begin() + 1, writer.calls.begin() + 4);
            // The first frame has no tick: the record advanced into the second.
            EXPECT_EQ(first_frame, (std::vector<std::string>{"begin_element_object", "presence tick false",
                                                             "begin_array entries size=0 compression=0 "
                                                             "fixed=false single_line=false"}));
            const std::vector<std::string> tail(writer.calls.end() - 4, writer.calls.end());
            EXPECT_EQ(tail, (std::vector<std::string>{"presence frame_cursor true", "size frame_cursor 1",
                                                      "presence sync_error_tick true",
                                                      "u32 sync_error_tick 8 compression=0"}));
        }

        TEST(simulation_audit_record_test, json_round_trip)
        {
            simulation_audit_record record;
            record.begin(0);
            record.advance_frame(simulation_tick(8));
            record.add_entry(make_entry(entry_type::player_ai, 2, 0, 0, 0, "colonize \"Vela\""));
            record.add_entry(make_entry(entry_type::add_pending_damage, 2, 5, 77));
            record.set_sync_error_tick(simulation_tick(8));

            json_string_writer writer;
            serialize(writer.get_serializer(), "audit_record", record);
            const std::string text = writer.get_string();
            EXPECT_NE(text.find("\"frame_cursor\": 1,\n"), std::string::npos) << text;
            EXPECT_NE(text.find("\"sync_error_tick\": 8\n"), std::string::npos) << text;

            const bool report_unused_keys = true;
            json_string_reader reader(text, report_unused_keys);
            simulation_audit_record read;
            serialize(reader.get_serializer(), "audit_record", read);
            EXPECT_EQ(reader.get_reader().get_error_count(), 0u);
            ASSERT_EQ(read.get_frames().size(), 500u);
            EXPECT_FALSE(read.get_frames()[0].tick.has_value());
            EXPECT_EQ(read.get_frames()[1].tick, simulation_tick(8));
            EXPECT_EQ(read.get_frames()[1].entries, record.get_frames()[1].entries);
            EXPECT_EQ(read.get_frame_cursor(), 1u);
            EXPECT_EQ(read.get_sync_error_tick(), simulation_tick(8));
            EXPECT_FALSE(read.is_active());
        }

        TEST(simulation_audit_record_test, reads_back_and_drops_a_cursor_outside_the_frames)
        {
            // One frame at tick 4 with one create_unit entry, cursor 0, no
            // sync error tick.
            scripted_reader reader({i64{1}, true, i64{4}, i64{1}, i64{0}, true, i64{12}, true, i64{0}, false});
            simulation_audit_record record;
            {
                serializer s(reader);
                serialize(s, record);
            }
            EXPECT_TRUE(reader.errors.empty());
            ASSERT_EQ(record.get_frames().size(), 1u);
            EXPECT_EQ(record.get_frames()[0].tick, simulation_tick(4));
            EXPECT_EQ(record.get_frames()[0].entries, std::vector{make_entry(entry_type::create_unit, 12)});
            EXPECT_EQ(record.get_frame_cursor(), 0u);
            EXPECT_TRUE(record.is_active());

            scripted_reader bad_reader({i64{1}, false, i64{0}, true, i64{1}, false});
            simulation_audit_record bad;
            {
                serializer s(bad_reader);
                serialize(s, bad);
            }
            EXPECT_EQ(bad_reader.errors, std::vector<std::string>{"frame_cursor out of range. value=1 frame_count=1"});
            EXPECT_FALSE(bad.get_frame_cursor().has_value());
            // Recording on goes to the first frame instead of past the end.
            bad.advance_frame(simulation_tick(5));
            bad.add_entry(make_entry(entry_type::create_unit, 1));
            EXPECT_EQ(bad.get_frames()[0].entries.size(), 1u);
        }
    } // namespace
} // namespace velk
