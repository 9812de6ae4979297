#include "engine/io/memory_stream.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/stream_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        memory_stream make_reader(std::string_view text)
        {
            auto buffer = std::make_unique<u8[]>(text.size());
            std::memcpy(buffer.get(), text.data(), text.size());
            return memory_stream(std::move(buffer), text.size());
        }

    } // namespace

    TEST(memory_stream, reads_and_seeks_within_its_buffer)
    {
        memory_stream stream = make_reader("0123456789");
        EXPECT_EQ(stream.get_size(), 10u);

        // A short read leaves the rest of the target untouched.
        stream.seek(seek_origin::end, 3);
        char target[6] = "-----";
        EXPECT_EQ(stream.read_bytes(target, 5), 3u);
        EXPECT_STREQ(target, "789--");
        EXPECT_EQ(stream.read_bytes(target, 5), 0u);

        stream.seek(seek_origin::begin, 2);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 3), "234");
        stream.seek(seek_origin::current, 1);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 2), "67");
        stream.seek(seek_origin::end, 0);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 1), "");
        stream.seek(seek_origin::end, 10);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 1), "0");
    }

    TEST(memory_stream, seeks_beyond_the_content_assert_and_clamp)
    {
        memory_stream stream = make_reader("0123456789");
        handler_recorder recorder;
        stream.seek(seek_origin::begin, 11);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 1), "");
        stream.seek(seek_origin::begin, 8);
        stream.seek(seek_origin::current, ~u64{0});
        EXPECT_EQ(velk::testing::read_stream_text(stream, 1), "");
        stream.seek(seek_origin::end, 12);
        EXPECT_EQ(velk::testing::read_stream_text(stream, 1), "0");
        stream.seek(static_cast<seek_origin>(7), 0);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"offset <= _read_size", "offset <= _read_size - _read_offset",
                                            "offset <= _read_size", "false"}));
    }

    TEST(memory_stream, written_bytes_are_read_back_by_a_new_stream)
    {
        memory_stream writer(4);
        writer.write_bytes("abc", 3);
        writer.write_bytes("defgh", 5);
        writer.write_bytes(nullptr, 0);
        EXPECT_EQ(writer.get_size(), 0u);
        EXPECT_EQ(velk::testing::read_stream_text(writer, 4), "");
        ASSERT_NE(writer.get_write_buffer(), nullptr);
        EXPECT_EQ(writer.get_write_buffer()->size(), 8u);

        memory_stream reader(std::move(writer));
        EXPECT_EQ(reader.get_size(), 8u);
        EXPECT_EQ(velk::testing::read_stream_text(reader, 3), "abc");
        EXPECT_EQ(velk::testing::read_stream_text(reader, 10), "defgh");
        EXPECT_EQ(velk::testing::read_stream_text(reader, 1), "");

        // The writer has handed its bytes on.
        handler_recorder recorder;
        writer.write_bytes("x", 1);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_write_buffer != nullptr"});
    }

    TEST(memory_stream, misuse_asserts_and_changes_nothing)
    {
        handler_recorder recorder;
        memory_stream reader = make_reader("abc");
        reader.write_bytes("x", 1);
        memory_stream from_reader(std::move(reader));
        EXPECT_EQ(from_reader.get_size(), 0u);

        memory_stream writer(16);
        writer.write_bytes(nullptr, 4);
        writer.seek(seek_origin::begin, 0);
        EXPECT_EQ(writer.get_write_buffer()->size(), 0u);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"_write_buffer != nullptr", "_write_buffer != nullptr",
                                            "data != nullptr || size == 0", "_read_buffer != nullptr"}));
    }

    TEST(memory_stream, read_all_of_a_partly_read_stream_asserts_and_gives_the_rest)
    {
        memory_stream stream = make_reader("0123456789");
        EXPECT_EQ(stream::read_all(stream), "0123456789");

        handler_recorder recorder;
        stream.seek(seek_origin::begin, 4);
        EXPECT_EQ(stream::read_all(stream), "456789");
        stream.seek(seek_origin::begin, 7);
        const byte_buffer bytes = stream::read_all_bytes(stream);
        ASSERT_EQ(bytes.data_size, 3u);
        EXPECT_EQ(std::memcmp(bytes.data.get(), "789", 3), 0);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"read_size == size", "read_size == result.data_size"}));
    }
} // namespace velk
