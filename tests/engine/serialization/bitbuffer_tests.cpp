#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/sample_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::ElementsAreArray;
        using velk::testing::handler_recorder;
        using velk::testing::make_sample;
        using velk::testing::sample_record;

        constexpr value_compression range_3_to_10{value_compression_type::range, 3, 10};
        constexpr value_compression range_7_to_7{value_compression_type::range, 7, 7};
        constexpr value_compression escape_above_15{value_compression_type::range_with_escape, 0, 15};

        std::vector<u8> written_bytes(const bitbuffer_writer& w)
        {
            const u64 size = (w.get_bit_position() + 7) / 8;
            return std::vector<u8>(w.get_data(), w.get_data() + size);
        }

        // A writer over a range large enough for the small cases.
        struct test_output
        {
            std::array<u8, 64> fixed{};
            bitbuffer_writer writer{fixed, nullptr};

            std::vector<u8> bytes() const { return written_bytes(writer); }
        };

        // Raw bytes as a reader sees them, for corrupt-data cases.
        struct raw_bits
        {
            std::vector<u8> bytes;
            u64 bit_count = 0;

            void put(u64 value, u32 count)
            {
                for (u32 i = 0; i < count; ++i, ++bit_count)
                {
                    if (bit_count % 8 == 0)
                    {
                        bytes.push_back(0);
                    }
                    bytes.back() = static_cast<u8>(bytes.back() | (((value >> i) & 1) << (bit_count % 8)));
                }
            }
        };
    } // namespace

    TEST(bitbuffer, packs_bits_least_significant_first_without_alignment)
    {
        test_output out;
        out.writer.write_bool("a", true);
        out.writer.write_u8("b", 0xAB);
        out.writer.write_bool("c", false);
        EXPECT_EQ(out.writer.get_bit_position(), 10u);
        EXPECT_THAT(written_bytes(out.writer), ElementsAre(0x57, 0x01));
    }

    TEST(bitbuffer, compressions_and_strings_have_their_exact_bits)
    {
        test_output out;
        bitbuffer_writer& w = out.writer;
        w.write_u32("a", 5, range_3_to_10);     // 2 in 3 bits
        w.write_u32("b", 7, range_7_to_7);      // no bits
        w.write_u32("c", 9, escape_above_15);   // flag 1, then 4 bits
        w.write_u32("d", 100, escape_above_15); // flag 0, then 32 bits
        w.write_string("e", "ab");              // 16-bit length, then the bytes
        EXPECT_EQ(w.get_bit_position(), 3u + 0u + 5u + 33u + 32u);
        EXPECT_THAT(written_bytes(w), ElementsAre(0x9A, 0xC8, 0x00, 0x00, 0x00, 0x04, 0x00, 0xC2, 0xC4, 0x00));

        const std::vector<u8> bytes = out.bytes();
        bitbuffer_reader r(bytes);
        u32 a = 0xFFFFFFFF;
        u32 b = 0xFFFFFFFF;
        u32 c = 0xFFFFFFFF;
        u32 d = 0xFFFFFFFF;
        std::string e = "previous";
        r.read_u32("a", a, range_3_to_10);
        r.read_u32("b", b, range_7_to_7);
        r.read_u32("c", c, escape_above_15);
        r.read_u32("d", d, escape_above_15);
        r.read_string("e", e);
        EXPECT_EQ(a, 5u);
        EXPECT_EQ(b, 7u);
        EXPECT_EQ(c, 9u);
        EXPECT_EQ(d, 100u);
        EXPECT_EQ(e, "ab");
        EXPECT_EQ(r.get_bit_position(), 73u);
        EXPECT_EQ(r.get_error_count(), 0u);
    }

    TEST(bitbuffer, array_counts_follow_their_compression_and_fixed_arrays_take_nothing)
    {
        test_output out;
        bitbuffer_writer& w = out.writer;
        w.begin_array("fixed", 4, size_compression{}, true, false);
        w.begin_array("ranged", 5, size_compression{value_compression_type::range, 0, 7}, false, false);
        w.begin_array_element(5, size_compression{value_compression_type::range, 0, 7}, false, false);
        w.begin_array_element(9, size_compression{}, true, false);
        // 5 in 3 bits, then 5 in 32 bits: the element form ignores the compression.
        EXPECT_EQ(w.get_bit_position(), 35u);
        EXPECT_THAT(written_bytes(w), ElementsAre(0x2D, 0x00, 0x00, 0x00, 0x00));
    }

    TEST(bitbuffer, every_value_round_trips_through_the_serializer)
    {
        for (const u32 leading_bits : {0u, 1u, 5u})
        {
            SCOPED_TRACE(leading_bits);
            sample_record original = make_sample();
            std::vector<u8> buffer;
            bitbuffer_writer w(std::span<u8>{}, &buffer);
            for (u32 i = 0; i < leading_bits; ++i)
            {
                w.write_bool("", i % 2 == 0);
            }
            {
                handler_recorder recorder(error_handler_result::skip, true);
                serializer s(w);
                serialize(s, "record", original);
            }

            bitbuffer_reader r(buffer);
            for (u32 i = 0; i < leading_bits; ++i)
            {
                bool bit = false;
                r.read_bool("", bit);
                EXPECT_EQ(bit, i % 2 == 0);
            }
            sample_record copy;
            copy.name = "stale";
            serializer s(r);
            serialize(s, "record", copy);
            EXPECT_EQ(r.get_error_count(), 0u) << r.get_first_error();
            EXPECT_EQ(copy, original);
            EXPECT_EQ(r.get_bit_position(), w.get_bit_position());
        }
    }

    TEST(bitbuffer, byte_blocks_round_trip)
    {
        const std::array<u8, 5> block{1, 2, 3, 254, 255};
        test_output out;
        out.writer.write_bool("", true);
        out.writer.write_bytes(block.data(), block.size());
        out.writer.write_bytes(nullptr, 0);

        const std::vector<u8> bytes = out.bytes();
        bitbuffer_reader r(bytes);
        bool flag = false;
        r.read_bool("", flag);
        const byte_buffer first = r.read_bytes();
        const byte_buffer second = r.read_bytes();
        ASSERT_EQ(first.data_size, block.size());
        EXPECT_EQ(std::memcmp(first.data.get(), block.data(), block.size()), 0);
        EXPECT_EQ(second.data_size, 0u);
        EXPECT_EQ(r.get_error_count(), 0u);
    }

    TEST(bitbuffer, reading_past_the_end_stops_reading_and_logs_one_warning)
    {
        raw_bits data;
        data.put(1, 1);
        data.put(0x7FFFFFFF, 31);
        bitbuffer_reader r(data.bytes);
        bool flag = false;
        r.read_bool("", flag);

        handler_recorder recorder(error_handler_result::skip, true);
        // 31 bits are left: a 32-bit value fails and the position stays.
        u32 value = 0xFFFFFFFF;
        r.read_u32("a", value, value_compression{});
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(r.get_bit_position(), 1u);
        EXPECT_EQ(r.get_error_count(), 1u);

        // Reading has stopped: even values that would fit read as zero,
        // without further errors or messages.
        u8 small = 0xFF;
        bool other = true;
        std::string text = "x";
        r.read_u8("b", small);
        r.read_bool("c", other);
        r.read_string("d", text);
        EXPECT_EQ(small, 0u);
        EXPECT_FALSE(other);
        EXPECT_EQ(text, "");
        EXPECT_EQ(r.get_bit_position(), 1u);
        EXPECT_EQ(r.get_error_count(), 1u);
        EXPECT_EQ(r.get_first_error(), "no more bits available to read");

        // Errors raised by serialize helpers are counted too, but only the
        // first is logged; nothing is alerted.
        r.add_error("later problem");
        EXPECT_EQ(r.get_error_count(), 2u);
        EXPECT_EQ(r.get_first_error(), "no more bits available to read");
        EXPECT_THAT(recorder.log_texts(),
                    ElementsAre("WARNING: bitbuffer_reader error : no more bits available to read"));
        EXPECT_TRUE(recorder.alert_texts().empty());
    }

    TEST(bitbuffer, a_single_bit_past_the_end_reads_false)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        bitbuffer_reader r(std::span<const u8>{});
        bool present = true;
        r.read_presence("key", present);
        EXPECT_FALSE(present);
        EXPECT_EQ(r.get_error_count(), 1u);
        EXPECT_TRUE(recorder.alert_texts().empty());
    }

    TEST(bitbuffer, corrupt_sizes_and_counts_are_refused_before_anything_is_allocated)
    {
        struct corrupt_case
        {
            const char* name;
            raw_bits data;
            std::function<void(bitbuffer_reader&)> read;
            std::string expected_error;
        };
        std::vector<corrupt_case> cases;

        {
            corrupt_case c{"string longer than the data", {}, nullptr, "no more bits available to read"};
            c.data.put(60000, 16);
            c.data.put('a', 8);
            c.read = [](bitbuffer_reader& r) {
                std::string text = "previous";
                r.read_string("text", text);
                EXPECT_EQ(text, "");
            };
            cases.push_back(std::move(c));
        }
        {
            corrupt_case c{"byte block larger than the data", {}, nullptr, "no more bits available to read"};
            c.data.put(u64{1} << 62, 64);
            c.data.put(0xFF, 8);
            c.read = [](bitbuffer_reader& r) {
                const byte_buffer block = r.read_bytes();
                EXPECT_EQ(block.data_size, 0u);
                EXPECT_EQ(block.data, nullptr);
            };
            cases.push_back(std::move(c));
        }
        {
            corrupt_case c{"vector count beyond the data",
                           {},
                           nullptr,
                           "array count exceeds the data. count=4000000000 bits_left=16"};
            c.data.put(4000000000u, 32);
            c.data.put(0xFFFF, 16);
            c.read = [](bitbuffer_reader& r) {
                std::vector<u64> values{1, 2};
                serializer s(r);
                serialize(s, "values", values);
                EXPECT_TRUE(values.empty());
            };
            cases.push_back(std::move(c));
        }
        {
            corrupt_case c{"element array count beyond the data",
                           {},
                           nullptr,
                           "array count exceeds the data. count=33 bits_left=32"};
            c.data.put(1, 32);
            c.data.put(33, 32);
            c.data.put(0, 32);
            c.read = [](bitbuffer_reader& r) {
                std::vector<std::vector<u8>> values;
                serializer s(r);
                serialize(s, "values", values);
                ASSERT_EQ(values.size(), 1u);
                EXPECT_TRUE(values[0].empty());
            };
            cases.push_back(std::move(c));
        }
        {
            // 3 bits can hold 0 to 7, but the range 3 to 9 spans only 0 to 6.
            corrupt_case c{
                "range value above its maximum", {}, nullptr, "value out of range. value=10 min_value=3 max_value=9"};
            c.data.put(7, 3);
            c.read = [](bitbuffer_reader& r) {
                u32 value = 0;
                r.read_u32("v", value, value_compression{value_compression_type::range, 3, 9});
                EXPECT_EQ(value, 3u);
            };
            cases.push_back(std::move(c));
        }
        {
            corrupt_case c{"escaped value above its maximum",
                           {},
                           nullptr,
                           "value out of range. value=13 min_value=0 max_value=10"};
            c.data.put(1, 1);
            c.data.put(13, 4);
            c.read = [](bitbuffer_reader& r) {
                u32 value = 0;
                r.read_u32("v", value, value_compression{value_compression_type::range_with_escape, 0, 10});
                EXPECT_EQ(value, 0u);
            };
            cases.push_back(std::move(c));
        }

        for (corrupt_case& c : cases)
        {
            SCOPED_TRACE(c.name);
            handler_recorder recorder(error_handler_result::skip, true);
            bitbuffer_reader r(c.data.bytes);
            c.read(r);
            EXPECT_EQ(r.get_error_count(), 1u);
            EXPECT_EQ(r.get_first_error(), c.expected_error);
            EXPECT_TRUE(recorder.alert_texts().empty());
        }
    }

    TEST(bitbuffer, counting_writer_measures_for_an_exact_second_pass)
    {
        const auto write_13_bits = [](bitbuffer_writer& w) {
            w.write_bool("", true);
            w.write_u32("", 4000, value_compression{value_compression_type::range, 0, 4095});
        };
        bitbuffer_writer counter = bitbuffer_writer::make_counting();
        write_13_bits(counter);
        EXPECT_TRUE(counter.is_count_only());
        EXPECT_EQ(counter.get_data(), nullptr);
        EXPECT_EQ(counter.get_bit_position(), 13u);

        std::vector<u8> storage((counter.get_bit_position() + 7) / 8, 0xEE);
        ASSERT_EQ(storage.size(), 2u);
        bitbuffer_writer w(storage, nullptr);
        write_13_bits(w);
        EXPECT_EQ(w.get_bit_position(), 13u);
        EXPECT_EQ(w.get_data(), storage.data());
        // 1, then 4000 = 0b111110100000 from its least significant bit; the
        // unused high bits of the last byte are zero despite the 0xEE fill.
        EXPECT_THAT(storage, ElementsAre(0x41, 0x1F));
    }

    TEST(bitbuffer, leaving_the_pre_allocated_range_warns_once_and_keeps_the_data)
    {
        for (const u64 pre_allocated_size : {u64{0}, u64{1}})
        {
            SCOPED_TRACE(pre_allocated_size);
            std::vector<u8> fixed(pre_allocated_size);
            std::vector<u8> growable;
            bitbuffer_writer w(fixed, &growable);
            handler_recorder recorder(error_handler_result::skip, true);
            w.write_u8("", 0x11);
            w.write_u16("", 0x3322);
            w.write_u64("", 0xBBAA998877665544ull);
            // The first growth: 24 bits needed, doubled to 48 bits, 6 bytes;
            // the second (88 bits needed, 176 bits) does not warn.
            const std::string expected = pre_allocated_size == 0
                                             ? "WARNING: bitbuffer_writer allocation required. pre_allocated_size: 0 "
                                               ", needed_size: 2"
                                             : "WARNING: bitbuffer_writer allocation required. pre_allocated_size: 1 "
                                               ", needed_size: 6";
            EXPECT_THAT(recorder.log_texts(), ElementsAre(expected));
            EXPECT_EQ(w.get_data(), growable.data());
            EXPECT_EQ(growable.size(), 22u);
            EXPECT_THAT(written_bytes(w),
                        ElementsAre(0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB));
        }
    }

    TEST(bitbuffer, writer_misuse_fails_assertions_without_corrupting_the_data)
    {
        struct misuse_case
        {
            const char* name;
            std::function<void(bitbuffer_writer&)> write;
            std::vector<std::string> expected_asserts;
        };
        const std::vector<misuse_case> cases{
            {"below the range",
             [](bitbuffer_writer& w) { w.write_u32("", 2, range_3_to_10); },
             {"value >= value_compression.min_value"}},
            {"above the range",
             [](bitbuffer_writer& w) { w.write_u32("", 11, range_3_to_10); },
             {"value <= value_compression.max_value"}},
            {"escape with a minimum",
             [](bitbuffer_writer& w) {
                 w.write_u32("", 3, value_compression{value_compression_type::range_with_escape, 1, 7});
             },
             {"compression.min_value == 0"}},
            {"unknown compression",
             [](bitbuffer_writer& w) {
                 w.write_u32("", 3, value_compression{static_cast<value_compression_type>(9), 0, 7});
             },
             {"false"}},
        };
        for (const misuse_case& c : cases)
        {
            SCOPED_TRACE(c.name);
            test_output out;
            handler_recorder recorder;
            c.write(out.writer);
            EXPECT_EQ(recorder.assert_texts(), c.expected_asserts);
            // Whatever was written stays inside its bits: the marker after it is intact.
            const u64 marker_position = out.writer.get_bit_position();
            out.writer.write_u8("", 0xA5);
            const std::vector<u8> bytes = out.bytes();
        bitbuffer_reader r(bytes);
            u8 marker = 0;
            std::vector<u8> skipped(8);
            r.read_bits(skipped.data(), marker_position);
            r.read_u8("", marker);
            EXPECT_EQ(marker, 0xA5);
        }
    }

    TEST(bitbuffer, a_full_range_without_growable_array_drops_the_value)
    {
        std::array<u8, 1> fixed{};
        bitbuffer_writer w(fixed, nullptr);
        handler_recorder recorder;
        w.write_u8("", 0x12);
        w.write_bool("", true);
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("_growable_data_buffer != nullptr"));
        EXPECT_EQ(w.get_bit_position(), 8u);
        EXPECT_EQ(fixed[0], 0x12);
    }

    TEST(bitbuffer, growable_array_must_start_empty)
    {
        std::vector<u8> growable{1};
        handler_recorder recorder;
        bitbuffer_writer w(std::span<u8>{}, &growable);
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("growable_data_buffer->empty()"));
    }

    TEST(bitbuffer, reader_reports_its_fixed_answers_and_tracks_read_sizes)
    {
        const std::array<u8, 4> data{};
        bitbuffer_reader r(data);
        EXPECT_EQ(r.get_current_path(), "bitstream");
        {
            handler_recorder recorder;
            EXPECT_EQ(r.get_version(), 4294967295u);
            EXPECT_THAT(recorder.assert_texts(), ElementsAre("false"));
        }
        bool flag = false;
        r.read_bool("", flag);
        r.begin_read_size_tracking();
        u8 byte = 0;
        r.read_u8("", byte);
        r.read_bool("", flag);
        EXPECT_EQ(r.end_read_size_tracking(), std::optional<u64>(2));
        EXPECT_EQ(r.get_error_count(), 0u);
    }
} // namespace velk
