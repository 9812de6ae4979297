#include "engine/io/file_stream.h"
#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/serialization/sample_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;
        using velk::testing::make_sample;
        using velk::testing::read_file_bytes;
        using velk::testing::sample_record;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        std::vector<u8> collected_bytes(const memory_stream& stream)
        {
            const byte_vector& bytes = *stream.get_write_buffer();
            return std::vector<u8>(bytes.data(), bytes.data() + bytes.size());
        }

        // A read-mode stream over the given bytes.
        memory_stream stream_over(const std::vector<u8>& bytes)
        {
            auto buffer = std::make_unique<u8[]>(bytes.size());
            if (!bytes.empty())
            {
                std::memcpy(buffer.get(), bytes.data(), bytes.size());
            }
            return memory_stream(std::move(buffer), bytes.size());
        }

        // Little-endian bytes of the value, appended.
        template <typename T> void put(std::vector<u8>& bytes, T value)
        {
            u8 raw[sizeof(T)];
            std::memcpy(raw, &value, sizeof(T));
            bytes.insert(bytes.end(), raw, raw + sizeof(T));
        }
    } // namespace

    TEST(binary_stream, writes_whole_little_endian_bytes_after_the_version)
    {
        memory_stream output(1024);
        {
            binary_stream_writer w(output, "memory", 7);
            w.write_bool("flag", true);
            w.write_u16("number", 0x0102);
            w.write_string("text", "ab");
        }
        EXPECT_THAT(collected_bytes(output),
                    ElementsAre(0x07, 0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00, 0x61, 0x62));
    }

    TEST(binary_stream, fixed_arrays_have_no_count_and_others_an_eight_byte_one)
    {
        std::array<f32, 3> fixed{1.f, 2.f, 3.f};
        std::vector<f32> growable{1.f, 2.f, 3.f};
        memory_stream fixed_output(1024);
        memory_stream growable_output(1024);
        {
            binary_stream_writer w(fixed_output, "fixed", 0);
            serializer s(w);
            serialize(s, "values", fixed);
        }
        {
            binary_stream_writer w(growable_output, "growable", 0);
            serializer s(w);
            serialize(s, "values", growable);
        }
        EXPECT_EQ(collected_bytes(fixed_output).size(), 4u + 12u);
        const std::vector<u8> growable_bytes = collected_bytes(growable_output);
        ASSERT_EQ(growable_bytes.size(), 4u + 8u + 12u);
        EXPECT_THAT(std::vector<u8>(growable_bytes.begin() + 4, growable_bytes.begin() + 12),
                    ElementsAre(3, 0, 0, 0, 0, 0, 0, 0));
        // 1.0f is 0x3F800000.
        EXPECT_THAT(std::vector<u8>(growable_bytes.begin() + 12, growable_bytes.begin() + 16),
                    ElementsAre(0x00, 0x00, 0x80, 0x3F));
    }

    TEST(binary_stream, a_record_round_trips_through_a_file)
    {
        const temp_folder folder;
        const auto path = folder / "record.unit_bin";
        sample_record original = make_sample();
        byte_buffer block;
        block.data_size = 3;
        block.data = std::make_unique<u8[]>(3);
        block.data[0] = 9;
        block.data[2] = 255;
        {
            file_stream_ptr output = open_file_stream(path, file_mode::create_write, true);
            ASSERT_NE(output, nullptr);
            binary_stream_writer w(*output, path.string(), 12);
            serializer s(w);
            serialize(s, "record", original);
            w.write_bytes(block.data.get(), block.data_size);
            w.write_bytes(nullptr, 0);
        }

        file_stream_ptr input = open_file_stream(path, file_mode::open_read, true);
        ASSERT_NE(input, nullptr);
        binary_stream_reader r(*input, path.string());
        EXPECT_EQ(r.get_version(), 12u);
        EXPECT_EQ(r.get_current_path(), path.string());
        EXPECT_EQ(r.end_read_size_tracking(), std::nullopt);
        sample_record copy;
        serializer s(r);
        serialize(s, "record", copy);
        const byte_buffer block_copy = r.read_bytes();
        const byte_buffer empty_copy = r.read_bytes();
        EXPECT_EQ(r.get_error_count(), 0u);
        EXPECT_EQ(copy, original);
        ASSERT_EQ(block_copy.data_size, 3u);
        EXPECT_EQ(std::memcmp(block_copy.data.get(), block.data.get(), 3), 0);
        EXPECT_EQ(empty_copy.data_size, 0u);

        // Nothing is left over.
        u8 extra = 0;
        EXPECT_EQ(input->read_bytes(&extra, 1), 0u);
    }

    TEST(binary_stream, a_record_round_trips_through_memory)
    {
        sample_record original = make_sample();
        memory_stream output(1024);
        {
            binary_stream_writer w(output, "command_copy", 0);
            serializer s(w);
            serialize(s, "record", original);
        }
        memory_stream input(std::move(output));
        binary_stream_reader r(input, "command_copy");
        sample_record copy;
        serializer s(r);
        serialize(s, "record", copy);
        EXPECT_EQ(r.get_version(), 0u);
        EXPECT_EQ(r.get_error_count(), 0u);
        EXPECT_EQ(copy, original);
    }

    TEST(binary_stream, a_short_read_is_one_error_and_everything_after_it_reads_zero)
    {
        std::vector<u8> bytes;
        put<u32>(bytes, 3);
        bytes.push_back(0xAA);
        bytes.push_back(0xBB);
        memory_stream input = stream_over(bytes);
        binary_stream_reader r(input, "short.bin");

        handler_recorder recorder;
        u32 value = 0xFFFFFFFF;
        r.read_u32("value", value, value_compression{});
        u8 small = 0xFF;
        bool flag = true;
        std::string text = "previous";
        std::vector<i32> values{1, 2};
        r.read_u8("small", small);
        r.read_bool("flag", flag);
        r.read_string("text", text);
        serializer s(r);
        serialize(s, "values", values);
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(small, 0u);
        EXPECT_FALSE(flag);
        EXPECT_EQ(text, "");
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(r.get_error_count(), 1u);
        EXPECT_THAT(recorder.alert_texts(),
                    ElementsAre("Error reading [short.bin] : Not enough bytes read. expected=4 actual=2"));
    }

    TEST(binary_stream, errors_go_to_the_log_when_asked)
    {
        memory_stream input = stream_over({});
        handler_recorder recorder(error_handler_result::skip, true);
        binary_stream_reader r(input, "empty.bin");
        EXPECT_EQ(r.get_version(), 0u);
        r.set_log_errors_only(true);
        r.add_error("second");
        EXPECT_EQ(r.get_error_count(), 2u);
        EXPECT_THAT(recorder.alert_texts(),
                    ElementsAre("Error reading [empty.bin] : Not enough bytes read. expected=4 actual=0"));
        EXPECT_THAT(recorder.log_texts(), ElementsAre("Error reading [empty.bin] : second"));
    }

    TEST(binary_stream, an_owner_that_asks_for_logged_errors_first_gets_no_alert_for_a_short_version)
    {
        memory_stream input = stream_over({7, 0});
        handler_recorder recorder(error_handler_result::skip, true);
        const bool log_errors_only = true;
        binary_stream_reader r(input, "short.bin", log_errors_only);
        EXPECT_TRUE(r.is_log_errors_only());
        EXPECT_EQ(r.get_version(), 0u);
        EXPECT_EQ(r.get_error_count(), 1u);
        EXPECT_THAT(recorder.alert_texts(), IsEmpty());
        EXPECT_THAT(recorder.log_texts(),
                    ElementsAre("Error reading [short.bin] : Not enough bytes read. expected=4 actual=2"));
    }

    TEST(binary_stream, a_string_cut_by_the_end_keeps_the_bytes_read_then_a_zero)
    {
        std::vector<u8> bytes;
        put<u32>(bytes, 1);
        put<u32>(bytes, 5);
        bytes.push_back('a');
        bytes.push_back('b');
        memory_stream input = stream_over(bytes);
        binary_stream_reader r(input, "cut.bin");
        handler_recorder recorder;
        std::string text;
        r.read_string("text", text);
        EXPECT_EQ(text, std::string("ab\0", 3));
        EXPECT_THAT(recorder.alert_texts(),
                    ElementsAre("Error reading [cut.bin] : Not enough bytes read. expected=1 actual=0"));
    }

    TEST(binary_stream, corrupt_lengths_and_counts_are_refused_before_anything_is_allocated)
    {
        struct corrupt_case
        {
            const char* name;
            u64 length_or_count;
            u32 length_bytes;
            std::function<void(binary_stream_reader&)> read;
            std::string expected_alert;
        };
        const std::vector<corrupt_case> cases{
            {"string", 4000000000u, 4,
             [](binary_stream_reader& r) {
                 std::string text;
                 r.read_string("text", text);
                 EXPECT_EQ(text, std::string("0123456789abcdef") + '\0');
             },
             "Not enough bytes read. expected=1 actual=0"},
            {"wide string", 4000000000u, 4,
             [](binary_stream_reader& r) {
                 std::u16string text;
                 r.read_wstring("text", text);
                 EXPECT_EQ(text, std::u16string(u"0123456789abcdef") + u'\0');
             },
             "Not enough bytes read. expected=1 actual=0"},
            {"byte block", u64{1} << 60, 8,
             [](binary_stream_reader& r) {
                 const byte_buffer block = r.read_bytes();
                 EXPECT_EQ(block.data_size, 0u);
                 EXPECT_EQ(block.data, nullptr);
             },
             "Not enough bytes read. expected=1152921504606846976 actual=16"},
            {"count beyond 32 bits", u64{1} << 40, 8,
             [](binary_stream_reader& r) {
                 std::vector<u8> values{1};
                 serializer s(r);
                 serialize(s, "values", values);
                 EXPECT_TRUE(values.empty());
             },
             "Read collection size that is too large : 1099511627776"},
            {"count beyond the bytes left", 17, 8,
             [](binary_stream_reader& r) {
                 std::map<u8, u8> values{{1, 1}};
                 serializer s(r);
                 serialize_map(s, "values", values, true);
                 EXPECT_TRUE(values.empty());
             },
             "Read collection size that is too large : 17"},
            {"element count beyond the bytes left", 17, 8,
             [](binary_stream_reader& r) {
                 std::vector<u8> values{1};
                 serializer s(r);
                 serialize_element(s, values);
                 EXPECT_TRUE(values.empty());
             },
             "Read collection size that is too large : 17"},
        };
        for (const corrupt_case& c : cases)
        {
            SCOPED_TRACE(c.name);
            std::vector<u8> bytes;
            put<u32>(bytes, 1);
            if (c.length_bytes == 4)
            {
                put<u32>(bytes, static_cast<u32>(c.length_or_count));
            }
            else
            {
                put<u64>(bytes, c.length_or_count);
            }
            for (const char ch : std::string_view("0123456789abcdef"))
            {
                bytes.push_back(static_cast<u8>(ch));
            }
            memory_stream input = stream_over(bytes);
            binary_stream_reader r(input, "corrupt.bin");
            handler_recorder recorder;
            c.read(r);
            EXPECT_EQ(r.get_error_count(), 1u);
            EXPECT_THAT(recorder.alert_texts(), ElementsAre("Error reading [corrupt.bin] : " + c.expected_alert));
        }
    }

    TEST(binary_stream, a_file_written_by_hand_reads_in_order)
    {
        // Element values take the same bytes as keyed ones.
        const temp_folder folder;
        const auto path = folder / "hand.bin";
        std::vector<u8> bytes;
        put<u32>(bytes, 2);
        put<i32>(bytes, -2);
        put<u64>(bytes, 2);
        put<u16>(bytes, 0x1234);
        put<u16>(bytes, 0xFFFF);
        put<f64>(bytes, 0.5);
        write_file_bytes(path, std::string(bytes.begin(), bytes.end()));

        file_stream_ptr input = open_file_stream(path, file_mode::open_read, true);
        ASSERT_NE(input, nullptr);
        binary_stream_reader r(*input, path.string());
        i32 number = 0;
        std::vector<u16> codes;
        f64 half = 0.0;
        serializer s(r);
        serialize(s, "number", number);
        serialize(s, "codes", codes);
        serialize_element(s, half);
        EXPECT_EQ(r.get_version(), 2u);
        EXPECT_EQ(number, -2);
        EXPECT_THAT(codes, ElementsAre(0x1234, 0xFFFF));
        EXPECT_EQ(half, 0.5);
        EXPECT_EQ(r.get_error_count(), 0u);
        EXPECT_EQ(read_file_bytes(path).size(), bytes.size());
    }
} // namespace velk
