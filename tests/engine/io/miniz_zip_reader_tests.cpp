#include "engine/io/memory_stream.h"
#include "engine/io/miniz_zip_reader.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/command_output.h"
#include "tests/engine/io/stream_text.h"
#include "tests/engine/io/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::run_command;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        // The payload the archive makers below store: bytes i * 7 % 251.
        std::string make_reader_payload()
        {
            std::string payload(100000, '\0');
            for (std::size_t i = 0; i < payload.size(); ++i)
            {
                payload[i] = static_cast<char>(i * 7 % 251);
            }
            return payload;
        }

        const std::string meta_data = "{\"scenario\": \"duel\"}";
        const std::string utf8_name = "\xE5\x90\x8D\xE5\x89\x8D.txt";

        // An archive made by Python's zipfile: a stored entry, a deflated
        // entry in a folder, a UTF-8 name and an empty entry.
        std::filesystem::path make_python_archive(const temp_folder& folder)
        {
            const auto path = folder / "python.zip";
            const auto made =
                run_command(fmt::format("python3 -c 'import sys, zipfile\n"
                                        "with zipfile.ZipFile(sys.argv[1], \"w\") as z:\n"
                                        "    z.writestr(\"meta_data.json\", sys.argv[2], zipfile.ZIP_STORED)\n"
                                        "    z.writestr(\"data/payload.bin\", bytes(i * 7 % 251 for i in "
                                        "range(100000)), zipfile.ZIP_DEFLATED)\n"
                                        "    z.writestr(\"\\u540d\\u524d.txt\", \"name\", zipfile.ZIP_DEFLATED)\n"
                                        "    z.writestr(\"empty.txt\", \"\")' '{}' '{}'",
                                        path.string(), meta_data));
            EXPECT_EQ(made.exit_code, 0);
            return path;
        }

        // The offset of the central-directory header of the named entry.
        std::size_t find_central_header(const std::string& archive, const std::string& name)
        {
            const std::string signature("PK\x01\x02", 4);
            for (std::size_t at = archive.find(signature); at != std::string::npos;
                 at = archive.find(signature, at + 1))
            {
                const std::size_t name_size = static_cast<u8>(archive[at + 28]) | static_cast<u8>(archive[at + 29])
                                                                                      << 8;
                if (archive.compare(at + 46, name_size, name) == 0 && name_size == name.size())
                {
                    return at;
                }
            }
            ADD_FAILURE() << "no central header for " << name;
            return 0;
        }

        void put_u32(std::string& bytes, std::size_t at, u32 value)
        {
            for (int i = 0; i < 4; ++i)
            {
                bytes[at + i] = static_cast<char>(value >> (8 * i));
            }
        }

        // The low bytes of the value, at most 8.
        void append_zip_field(std::string& bytes, u64 value, int size)
        {
            for (int i = 0; i < size; ++i)
            {
                bytes += static_cast<char>(value >> (8 * i));
            }
        }

        u32 zip_crc32_of(std::string_view bytes)
        {
            u32 crc = 0xFFFFFFFFu;
            for (const char c : bytes)
            {
                crc ^= static_cast<u8>(c);
                for (int bit = 0; bit < 8; ++bit)
                {
                    crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
                }
            }
            return ~crc;
        }

        // One entry of an archive written byte by byte, with whatever sizes
        // it claims; zip64 entries claim them in the zip64 extra field.
        struct claimed_entry
        {
            std::string name;
            u16 method = 0;
            std::string data;
            u32 crc = 0;
            u64 size = 0;
            u64 compressed_size = 0;
        };

        std::string make_claiming_archive(const std::vector<claimed_entry>& entries)
        {
            std::string archive;
            std::string directory;
            for (const claimed_entry& entry : entries)
            {
                std::string extra;
                append_zip_field(extra, 1, 2);
                append_zip_field(extra, 16, 2);
                append_zip_field(extra, entry.size, 8);
                append_zip_field(extra, entry.compressed_size, 8);
                const auto header = [&](std::string& out, bool is_central, u64 local_offset) {
                    append_zip_field(out, is_central ? 0x02014b50 : 0x04034b50, 4);
                    if (is_central)
                    {
                        append_zip_field(out, 45, 2);
                    }
                    append_zip_field(out, 45, 2);
                    append_zip_field(out, 0, 2);
                    append_zip_field(out, entry.method, 2);
                    append_zip_field(out, 0, 2);
                    append_zip_field(out, 0x21, 2);
                    append_zip_field(out, entry.crc, 4);
                    append_zip_field(out, 0xFFFFFFFF, 4);
                    append_zip_field(out, 0xFFFFFFFF, 4);
                    append_zip_field(out, entry.name.size(), 2);
                    append_zip_field(out, extra.size(), 2);
                    if (is_central)
                    {
                        // No comment, disk 0, no attributes.
                        append_zip_field(out, 0, 2 + 2 + 2);
                        append_zip_field(out, 0, 4);
                        append_zip_field(out, local_offset, 4);
                    }
                    out += entry.name;
                    out += extra;
                };
                const u64 local_offset = archive.size();
                header(archive, false, 0);
                archive += entry.data;
                header(directory, true, local_offset);
            }
            const u64 directory_offset = archive.size();
            archive += directory;
            append_zip_field(archive, 0x06054b50, 4);
            append_zip_field(archive, 0, 4);
            append_zip_field(archive, entries.size(), 2);
            append_zip_field(archive, entries.size(), 2);
            append_zip_field(archive, directory.size(), 4);
            append_zip_field(archive, directory_offset, 4);
            append_zip_field(archive, 0, 2);
            return archive;
        }

        // A deflate stream of one final block that stores the bytes as they are.
        std::string make_stored_deflate(std::string_view bytes)
        {
            std::string stream;
            append_zip_field(stream, 1, 1);
            append_zip_field(stream, bytes.size(), 2);
            append_zip_field(stream, ~bytes.size() & 0xFFFF, 2);
            stream += bytes;
            return stream;
        }

        memory_stream make_zip_memory_stream(std::string_view bytes)
        {
            auto copy = std::make_unique<u8[]>(bytes.size());
            std::memcpy(copy.get(), bytes.data(), bytes.size());
            return memory_stream(std::move(copy), bytes.size());
        }
    } // namespace

    TEST(miniz_zip_reader, reads_an_archive_made_by_python)
    {
        const temp_folder folder;
        miniz_zip_reader reader(make_python_archive(folder));
        ASSERT_EQ(reader.get_error(), "");

        handler_recorder recorder(error_handler_result::skip, true);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("meta_data.json")), meta_data);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("data/payload.bin")), make_reader_payload());
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file(utf8_name)), "name");
        const byte_buffer empty = reader.read_file("empty.txt");
        EXPECT_EQ(empty.data_size, 0u);

        // Missing entries and names of another case are not found, silently.
        for (const char* name : {"Meta_Data.json", "payload.bin", "data", ""})
        {
            const byte_buffer missing = reader.read_file(name);
            EXPECT_EQ(missing.data, nullptr);
            EXPECT_EQ(missing.data_size, 0u);
        }
        EXPECT_TRUE(recorder.alerts().empty());
        EXPECT_TRUE(recorder.logs().empty());

        const std::string long_name(70000, 'a');
        EXPECT_EQ(reader.read_file(long_name).data, nullptr);
        EXPECT_EQ(recorder.log_texts(), std::vector<std::string>{"mz_zip_reader_locate_file_v2 failed : " + long_name});
    }

    TEST(miniz_zip_reader, reads_an_archive_made_by_the_zip_tool_from_a_stream)
    {
        const temp_folder folder;
        std::filesystem::create_directory(folder / "data");
        velk::testing::write_file_bytes(folder / "data" / "payload.bin", make_reader_payload());
        velk::testing::write_file_bytes(folder / "meta_data.json", meta_data);
        const auto made = run_command(
            fmt::format("cd '{}' && zip -q -r tool.zip meta_data.json data/payload.bin", folder.path().string()));
        ASSERT_EQ(made.exit_code, 0);

        const std::string archive = read_file_bytes(folder / "tool.zip");
        auto bytes = std::make_unique<u8[]>(archive.size());
        std::memcpy(bytes.get(), archive.data(), archive.size());
        memory_stream stream(std::move(bytes), archive.size());

        miniz_zip_reader reader;
        reader.open_from_stream(stream);
        ASSERT_EQ(reader.get_error(), "");
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("meta_data.json")), meta_data);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("data/payload.bin")), make_reader_payload());
    }

    TEST(miniz_zip_reader, an_empty_stream_is_an_error_for_every_read)
    {
        memory_stream stream(nullptr, 0);
        miniz_zip_reader reader;
        reader.open_from_stream(stream);
        EXPECT_EQ(reader.get_error(), "zip_reader stream size is 0");

        handler_recorder recorder;
        EXPECT_EQ(reader.read_file("meta_data.json").data, nullptr);
        EXPECT_EQ(reader.read_file("other.json").data, nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"zip_reader stream size is 0", "zip_reader stream size is 0"}));
    }

    TEST(miniz_zip_reader, a_missing_file_is_an_error)
    {
        const temp_folder folder;
        const auto path = folder / "missing.zip";
        handler_recorder recorder;
        miniz_zip_reader reader(path);
        EXPECT_FALSE(reader.get_error().empty());
        EXPECT_EQ(reader.read_file("meta_data.json").data, nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{fmt::format("Open file failed. path='{}' mode=open_read", path.string()),
                                            reader.get_error()}));
    }

    TEST(miniz_zip_reader, truncated_or_foreign_data_is_an_error)
    {
        const temp_folder folder;
        const std::string archive = read_file_bytes(make_python_archive(folder));
        const std::string cases[] = {
            archive.substr(0, archive.size() / 2),
            archive.substr(0, archive.size() - 1),
            archive.substr(archive.size() / 2),
            std::string(4096, 'x'),
            "PK",
        };
        for (const std::string& bytes : cases)
        {
            const auto path = folder / "broken.zip";
            write_file_bytes(path, bytes);
            miniz_zip_reader reader(path);
            EXPECT_TRUE(reader.get_error().starts_with("mz_zip_reader_init_mem for failed : ")) << reader.get_error();
            EXPECT_GT(reader.get_error().size(), std::string("mz_zip_reader_init_mem for failed : ").size());
        }
    }

    TEST(miniz_zip_reader, corrupt_entries_alert_and_give_nothing)
    {
        const temp_folder folder;
        const std::string archive = read_file_bytes(make_python_archive(folder));
        const std::size_t payload_header = find_central_header(archive, "data/payload.bin");
        const std::size_t meta_header = find_central_header(archive, "meta_data.json");

        struct corruption
        {
            const char* what;
            const char* entry;
            std::string bytes;
        };
        std::vector<corruption> corruptions;
        {
            // A byte of the compressed data.
            std::string bytes = archive;
            bytes[archive.find("data/payload.bin") + 16 + 200] ^= 0x55;
            corruptions.push_back({"flipped data", "data/payload.bin", bytes});
        }
        for (const u32 size : {0xFFFFFF00u, 0x7FFFFFFFu, 0x10000000u, 99u})
        {
            // An uncompressed size the data cannot hold, or that is too small.
            std::string bytes = archive;
            put_u32(bytes, payload_header + 24, size);
            corruptions.push_back({"payload size", "data/payload.bin", bytes});
        }
        {
            std::string bytes = archive;
            put_u32(bytes, meta_header + 24, 4096);
            corruptions.push_back({"stored size", "meta_data.json", bytes});
        }
        {
            std::string bytes = archive;
            put_u32(bytes, meta_header + 20, 0x7FFFFFF0u);
            corruptions.push_back({"compressed size", "meta_data.json", bytes});
        }
        {
            std::string bytes = archive;
            put_u32(bytes, payload_header + 42, 0x00FFFFFFu);
            corruptions.push_back({"local header offset", "data/payload.bin", bytes});
        }

        for (const corruption& c : corruptions)
        {
            SCOPED_TRACE(c.what);
            const auto path = folder / "corrupt.zip";
            write_file_bytes(path, c.bytes);
            handler_recorder recorder;
            miniz_zip_reader reader(path);
            if (!reader.get_error().empty())
            {
                // Refused when opened: every read says why.
                EXPECT_EQ(reader.read_file(c.entry).data, nullptr);
                EXPECT_EQ(recorder.alert_texts(), std::vector<std::string>{reader.get_error()});
                continue;
            }
            const byte_buffer bytes = reader.read_file(c.entry);
            EXPECT_EQ(bytes.data, nullptr);
            EXPECT_EQ(bytes.data_size, 0u);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{fmt::format("mz_zip_reader_extract_to_mem failed : {}", c.entry)});
            // The other entries still read.
            recorder.clear();
            EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file(utf8_name)), "name");
            EXPECT_TRUE(recorder.alerts().empty());
        }
    }

    TEST(miniz_zip_reader, claimed_sizes_are_never_allocated_and_the_archive_limit_holds)
    {
        // A small deflated entry first that claims 40 GiB from 40 MiB of
        // compressed bytes (within the expansion deflate allows), because a
        // large stored entry follows it.
        const std::string text = "ten bytes!";
        const std::string large(40 << 20, 'x');
        const std::string archive = make_claiming_archive({
            {"claim.bin", 8, make_stored_deflate(text), zip_crc32_of(text), u64{40} << 30, u64{40} << 20},
            {"large.bin", 0, large, zip_crc32_of(large), large.size(), large.size()},
        });
        memory_stream stream = make_zip_memory_stream(archive);
        miniz_zip_reader reader;
        reader.open_from_stream(stream);
        ASSERT_EQ(reader.get_error(), "");
        EXPECT_EQ(reader.get_max_extracted_size(), u64{1} << 30);

        handler_recorder recorder;
        EXPECT_EQ(reader.read_file("claim.bin").data, nullptr);
        // Past the limit, the claim is refused unread; within it, the entry
        // gives only what it holds, which is not what it claims.
        reader.set_max_extracted_size(u64{64} << 30);
        EXPECT_EQ(reader.read_file("claim.bin").data, nullptr);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"mz_zip_reader_extract_to_mem failed : claim.bin (42949672960 bytes would "
                                            "take the archive past its limit of 1073741824 extracted bytes)",
                                            "mz_zip_reader_extract_to_mem failed : claim.bin"}));
        EXPECT_EQ(reader.read_file("large.bin").data_size, large.size());
        EXPECT_EQ(reader.get_extracted_size(), large.size());
    }

    TEST(miniz_zip_reader, a_bomb_within_the_ratio_is_bounded_by_the_limit_of_its_archive)
    {
        const temp_folder folder;
        const auto path = folder / "bomb.zip";
        const auto made =
            run_command(fmt::format("python3 -c 'import sys, zipfile\n"
                                    "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_DEFLATED) as z:\n"
                                    "    z.writestr(\"zeros.bin\", bytes(3 << 20))\n"
                                    "    z.writestr(\"small.txt\", \"small\")' '{}'",
                                    path.string()));
        ASSERT_EQ(made.exit_code, 0);

        miniz_zip_reader reader(path);
        reader.set_max_extracted_size((4 << 20) + 3);
        handler_recorder recorder;
        EXPECT_EQ(reader.read_file("zeros.bin").data_size, u64{3} << 20);
        // The limit counts everything extracted from the archive.
        EXPECT_EQ(reader.read_file("zeros.bin").data, nullptr);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("small.txt")), "small");
        EXPECT_EQ(reader.get_extracted_size(), (u64{3} << 20) + 5);
        EXPECT_EQ(recorder.alert_texts(),
                  (std::vector<std::string>{"mz_zip_reader_extract_to_mem failed : zeros.bin (3145728 bytes would take "
                                            "the archive past its limit of 4194307 extracted bytes)"}));
    }

    TEST(miniz_zip_reader, an_entry_in_a_method_that_cannot_be_read_says_so)
    {
        const temp_folder folder;
        const auto path = folder / "lzma.zip";
        const auto made = run_command(fmt::format("python3 -c 'import sys, zipfile\n"
                                                  "with zipfile.ZipFile(sys.argv[1], \"w\") as z:\n"
                                                  "    z.writestr(\"packed.txt\", \"x\" * 100, zipfile.ZIP_LZMA)\n"
                                                  "    z.writestr(\"plain.txt\", \"plain\")' '{}'",
                                                  path.string()));
        ASSERT_EQ(made.exit_code, 0);

        miniz_zip_reader reader(path);
        handler_recorder recorder;
        EXPECT_EQ(reader.read_file("packed.txt").data, nullptr);
        EXPECT_EQ(velk::testing::byte_buffer_text(reader.read_file("plain.txt")), "plain");
        EXPECT_EQ(recorder.alert_texts(), (std::vector<std::string>{"mz_zip_reader_extract_to_mem failed : packed.txt "
                                                                    "(compression method 14 cannot be read)"}));
    }
} // namespace velk
