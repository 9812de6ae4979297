#include "engine/io/file_stream.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/stream_text.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        void write_text(stream& stream, std::string_view text)
        {
            stream.write_bytes(text.data(), text.size());
        }

        // Runs the check in a child process and answers its exit code.
        template <typename Check> int run_in_other_process(Check check)
        {
            const pid_t child = ::fork();
            if (child == 0)
            {
                ::_exit(check());
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    } // namespace

    TEST(file_stream, writes_appends_and_reads_back)
    {
        const temp_folder folder;
        const auto path = folder / "data.bin";
        {
            file_stream_ptr stream = open_file_stream(path, file_mode::create_write, true);
            ASSERT_NE(stream, nullptr);
            EXPECT_TRUE(stream->is_writable());
            write_text(*stream, std::string("he\0llo", 6));
        }
        {
            file_stream_ptr stream = open_file_stream(path, file_mode::append_write, true);
            ASSERT_NE(stream, nullptr);
            write_text(*stream, " world");
        }
        EXPECT_EQ(read_file_bytes(path), std::string("he\0llo world", 12));
        {
            file_stream_ptr stream = open_file_stream(path, file_mode::open_read, true);
            ASSERT_NE(stream, nullptr);
            EXPECT_FALSE(stream->is_writable());
            EXPECT_EQ(stream->get_size(), 12u);
            EXPECT_EQ(stream::read_all(*stream), std::string("he\0llo world", 12));
        }
        {
            file_stream_ptr stream = open_file_stream(path, file_mode::open_read, true);
            const byte_buffer bytes = stream::read_all_bytes(*stream);
            ASSERT_EQ(bytes.data_size, 12u);
            EXPECT_EQ(std::memcmp(bytes.data.get(), "he\0llo world", 12), 0);
        }
        {
            // Creating replaces the content.
            file_stream_ptr stream = open_file_stream(path, file_mode::create_write, true);
            write_text(*stream, "new");
        }
        EXPECT_EQ(read_file_bytes(path), "new");
    }

    TEST(file_stream, seeks_and_reads_past_the_end)
    {
        const temp_folder folder;
        const auto path = folder / "digits.txt";
        write_file_bytes(path, "0123456789");
        file_stream_ptr stream = open_file_stream(path, file_mode::open_read, true);
        ASSERT_NE(stream, nullptr);

        stream->seek(seek_origin::begin, 2);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 3), "234");
        stream->seek(seek_origin::current, 1);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 1), "6");
        stream->seek(seek_origin::begin, 8);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 5), "89");
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 5), "");
        // From the end the offset is added, as the C runtime does.
        stream->seek(seek_origin::end, 3);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 1), "");

        handler_recorder recorder;
        stream->seek(static_cast<seek_origin>(5), 4);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 2), "45");
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
    }

    TEST(file_stream, get_size_after_a_read_asserts)
    {
        const temp_folder folder;
        const auto path = folder / "digits.txt";
        write_file_bytes(path, "0123456789");
        file_stream_ptr stream = open_file_stream(path, file_mode::open_read, true);
        EXPECT_EQ(velk::testing::read_stream_text(*stream, 4), "0123");

        handler_recorder recorder;
        EXPECT_EQ(stream->get_size(), 10u);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"::ftell(_handle) == 0"});
    }

    TEST(file_stream, open_failures_alert_only_when_asked)
    {
        const temp_folder folder;
        const auto missing = folder / "missing.json";
        handler_recorder recorder;
        EXPECT_EQ(file_stream::open(missing, file_mode::open_read, false), nullptr);
        EXPECT_TRUE(recorder.alerts().empty());

        EXPECT_EQ(file_stream::open(missing, file_mode::open_read, true), nullptr);
        EXPECT_EQ(open_file_stream(folder.path(), file_mode::open_read, true), nullptr);
        EXPECT_EQ(open_file_stream(folder / "no_folder" / "x", file_mode::create_write, true), nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{
                      fmt::format("Open file failed. path='{}' mode=open_read", missing.string()),
                      fmt::format("Open file failed. path='{}' mode=open_read", folder.path().string()),
                      fmt::format("Open file failed. path='{}' mode=create_write", (folder / "no_folder/x").string()),
                  }));
        EXPECT_FALSE(std::filesystem::exists(missing));
    }

    TEST(file_stream, an_open_reader_lets_others_read_but_not_write)
    {
        const temp_folder folder;
        const auto path = folder / "shared.txt";
        write_file_bytes(path, "original");
        file_stream_ptr reader = open_file_stream(path, file_mode::open_read, true);
        ASSERT_NE(reader, nullptr);

        EXPECT_EQ(run_in_other_process([&] {
                      file_stream_ptr other = open_file_stream(path, file_mode::open_read, false);
                      return other != nullptr && stream::read_all(*other) == "original" ? 0 : 1;
                  }),
                  0);
        EXPECT_EQ(run_in_other_process([&] {
                      const bool is_refused = open_file_stream(path, file_mode::create_write, false) == nullptr &&
                                              open_file_stream(path, file_mode::append_write, false) == nullptr;
                      return is_refused ? 0 : 1;
                  }),
                  0);

        // A refused writer destroys nothing.
        EXPECT_EQ(file_stream::open(path, file_mode::create_write, false), nullptr);
        EXPECT_EQ(read_file_bytes(path), "original");
        EXPECT_EQ(stream::read_all(*reader), "original");

        reader.reset();
        file_stream_ptr writer = open_file_stream(path, file_mode::create_write, true);
        ASSERT_NE(writer, nullptr);
        // A writer excludes readers too.
        EXPECT_EQ(file_stream::open(path, file_mode::open_read, false), nullptr);
    }

    TEST(file_stream, failed_writes_alert_and_keep_the_stream_usable)
    {
        handler_recorder recorder;
        {
            file_stream_ptr full = open_file_stream("/dev/full", file_mode::create_write, true);
            ASSERT_NE(full, nullptr);
            const std::string block(65536, 'x');
            write_text(*full, block);
            write_text(*full, "tail");
            full->flush();
        }
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"File write_bytes failed. path='/dev/full' count=65536",
                                            "File flush failed. path='/dev/full'"}));
        EXPECT_TRUE(recorder.assert_texts().empty());

        recorder.clear();
        const temp_folder folder;
        const auto path = folder / "read_only.txt";
        write_file_bytes(path, "kept");
        {
            file_stream_ptr reader = open_file_stream(path, file_mode::open_read, true);
            write_text(*reader, "lost");
            EXPECT_EQ(stream::read_all(*reader), "kept");
        }
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"is_writable()"});
        EXPECT_EQ(recorder.alert_texts(),
                  std::vector<std::string>{fmt::format("File write_bytes failed. path='{}' count=4", path.string())});
        EXPECT_EQ(read_file_bytes(path), "kept");
    }

    TEST(file_stream, destroying_an_open_stream_asserts_and_keeps_its_bytes)
    {
        const temp_folder folder;
        const auto path = folder / "unclosed.txt";
        handler_recorder recorder;
        {
            std::unique_ptr<file_stream> stream = file_stream::open(path, file_mode::create_write, true);
            ASSERT_NE(stream, nullptr);
            write_text(*stream, "buffered");
        }
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"_handle == nullptr"});
        EXPECT_EQ(read_file_bytes(path), "buffered");
        EXPECT_NE(open_file_stream(path, file_mode::create_write, true), nullptr);
    }

    TEST(file_stream, mode_names)
    {
        EXPECT_EQ(file_mode_to_string(file_mode::open_read), "open_read");
        EXPECT_EQ(file_mode_to_string(file_mode::create_write), "create_write");
        EXPECT_EQ(file_mode_to_string(file_mode::append_write), "append_write");
        EXPECT_EQ(file_mode_to_string(static_cast<file_mode>(9)), "");

        handler_recorder recorder;
        EXPECT_EQ(file_mode_to_string(file_mode::count), "???");
        EXPECT_EQ(file_stream::open("unused", file_mode::count, true), nullptr);
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false", "false"}));
        EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"Open file failed. path='unused' mode=???"});
    }
} // namespace velk
