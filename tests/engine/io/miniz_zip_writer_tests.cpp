#include "engine/io/miniz_zip_reader.h"
#include "engine/io/miniz_zip_writer.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/command_output.h"
#include "tests/engine/io/stream_text.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::run_command;
        using velk::testing::temp_folder;

        struct entry
        {
            std::string name;
            std::string bytes;
        };

        std::span<const u8> as_bytes(const std::string& text)
        {
            return {reinterpret_cast<const u8*>(text.data()), text.size()};
        }

        // Compressible text followed by bytes that do not compress.
        std::string make_writer_payload()
        {
            std::string payload;
            for (int i = 0; i < 4000; ++i)
            {
                payload += fmt::format("tick {} checksum {}\n", i, i * 7919 % 1000);
            }
            u32 state = 12345;
            for (int i = 0; i < 50000; ++i)
            {
                state = state * 1103515245u + 12345u;
                payload.push_back(static_cast<char>(state >> 24));
            }
            return payload;
        }

        std::vector<entry> sample_entries()
        {
            return {
                {"meta_data.json", "{\n    \"version\": 3\n}"},
                {"data/command_frames.bin", make_writer_payload()},
                {"\xE5\x90\x8D\xE5\x89\x8D.txt", "name"},
                {"empty.txt", ""},
            };
        }

        void write_archive(const std::filesystem::path& path, const std::vector<entry>& entries)
        {
            miniz_zip_writer writer(path);
            for (const entry& e : entries)
            {
                writer.add_file(e.name, as_bytes(e.bytes));
            }
        }
    } // namespace

    TEST(miniz_zip_writer, archive_reads_back_and_logs_each_entry)
    {
        const temp_folder folder;
        const auto path = folder / "record.zip";
        const std::vector<entry> entries = sample_entries();
        {
            handler_recorder recorder(error_handler_result::skip, true);
            write_archive(path, entries);
            std::vector<std::string> expected;
            for (const entry& e : entries)
            {
                expected.push_back(
                    fmt::format("Adding file to zip '{}' : '{}' ({} bytes)", path.string(), e.name, e.bytes.size()));
            }
            EXPECT_EQ(recorder.log_texts(), expected);
        }

        miniz_zip_reader reader(path);
        ASSERT_EQ(reader.get_error(), "");
        for (const entry& e : entries)
        {
            const byte_buffer bytes = reader.read_file(e.name);
            EXPECT_EQ(velk::testing::byte_buffer_text(bytes), e.bytes) << e.name;
        }
    }

    TEST(miniz_zip_writer, archive_opens_with_python_and_unzip)
    {
        const temp_folder folder;
        const auto path = folder / "record.zip";
        const std::vector<entry> entries = sample_entries();
        write_archive(path, entries);

        const auto listing =
            run_command(fmt::format("python3 -c 'import sys, zipfile\n"
                                    "z = zipfile.ZipFile(sys.argv[1])\n"
                                    "print(z.testzip())\n"
                                    "for i in z.infolist(): print(i.filename, i.file_size, i.compress_type)' '{}'",
                                    path.string()));
        EXPECT_EQ(listing.exit_code, 0);
        EXPECT_EQ(listing.output, fmt::format("None\n"
                                              "meta_data.json {} 8\n"
                                              "data/command_frames.bin {} 8\n"
                                              "\xE5\x90\x8D\xE5\x89\x8D.txt 4 8\n"
                                              "empty.txt 0 8\n",
                                              entries[0].bytes.size(), entries[1].bytes.size()));

        EXPECT_EQ(run_command(fmt::format("unzip -tqq '{}'", path.string())).exit_code, 0);
        for (const entry& e : entries)
        {
            const auto extracted = run_command(fmt::format("unzip -p '{}' '{}'", path.string(), e.name));
            EXPECT_EQ(extracted.exit_code, 0) << e.name;
            EXPECT_TRUE(extracted.output == e.bytes) << e.name;
            const auto from_python =
                run_command(fmt::format("python3 -c 'import sys, zipfile; "
                                        "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' "
                                        "'{}' '{}'",
                                        path.string(), e.name));
            EXPECT_TRUE(from_python.output == e.bytes) << e.name;
        }
    }

    TEST(miniz_zip_writer, without_entries_writes_an_empty_archive)
    {
        const temp_folder folder;
        const auto path = folder / "empty.zip";
        {
            miniz_zip_writer writer(path);
        }
        const auto listing = run_command(fmt::format(
            "python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())' '{}'", path.string()));
        EXPECT_EQ(listing.output, "[]\n");
        EXPECT_EQ(std::filesystem::file_size(path), 22u);
    }

    TEST(miniz_zip_writer, a_duplicate_entry_alerts_and_keeps_the_first)
    {
        const temp_folder folder;
        const auto path = folder / "twice.zip";
        {
            handler_recorder recorder;
            miniz_zip_writer writer(path);
            writer.add_file("a.txt", as_bytes("first"));
            writer.add_file("a.txt", as_bytes("second"));
            EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{"mz_zip_writer_add_mem failed. file_name=a.txt "
                                                                       "size=6 error=File already exists"});
        }
        miniz_zip_reader reader(path);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("a.txt")), "first");
    }

    TEST(miniz_zip_writer, a_file_that_cannot_be_created_reports_every_step)
    {
        const temp_folder folder;
        const auto path = folder / "missing_folder" / "record.zip";
        handler_recorder recorder;
        {
            miniz_zip_writer writer(path);
            writer.add_file("a.txt", as_bytes("abc"));
        }
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{
                      fmt::format("Open file failed. path='{}' mode=create_write", path.string()),
                      "mz_zip_writer_add_mem failed. file_name=a.txt size=3 error=Invalid argument",
                      "mz_zip_writer_finalize_archive failed : Invalid argument",
                      "mz_zip_writer_end failed : Invalid argument",
                  }));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
} // namespace velk

namespace velk
{
    TEST(miniz_zip_writer, finish_reports_whether_the_whole_archive_reached_the_file)
    {
        const temp_folder folder;
        {
            miniz_zip_writer writer(folder / "ok.zip");
            writer.add_file("a.txt", as_bytes("text"));
            EXPECT_TRUE(writer.finish());
        }
        EXPECT_EQ(run_command(fmt::format("unzip -tqq '{}'", (folder / "ok.zip").string())).exit_code, 0);

        handler_recorder recorder(error_handler_result::skip);
        {
            // A file that cannot be created.
            miniz_zip_writer writer(folder / "missing_folder" / "a.zip");
            writer.add_file("a.txt", as_bytes("text"));
            EXPECT_FALSE(writer.finish());
        }
        {
            // A device that takes no bytes: the writes fail.
            miniz_zip_writer writer("/dev/full");
            writer.add_file("a.txt", as_bytes(make_writer_payload()));
            EXPECT_FALSE(writer.finish());
        }
        EXPECT_FALSE(recorder.alerts().empty());
    }
} // namespace velk
