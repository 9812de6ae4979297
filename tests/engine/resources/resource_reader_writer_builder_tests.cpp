#include "engine/io/file_stream.h"
#include "engine/resources/resource_reader_writer_builder.h"
#include "engine/resources/resource_system.h"
#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"
#include "tests/engine/resources/resource_test_folders.h"

#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::resource_test_folders;

        struct texture
        {
        };

        // A definition-like record with references whose ids carry folder parts.
        struct badge
        {
            std::string name;
            resource_ptr<texture> icon;
            std::vector<resource_ptr<texture>> frames;
        };

        void serialize(serializer& s, badge& value)
        {
            velk::serialize(s, "name", value.name);
            serialize_resource_ptr(s, "icon", value.icon);
            serialize_vector(s, "frames", value.frames);
        }

        resource_ptr<texture> make_ptr(const std::string& id)
        {
            resource_ptr<texture> ptr;
            ptr.set_id(resource_id(id));
            return ptr;
        }

        const resource_reader_writer_builder builder{"badge", ".badge_bin", ".badge", 3};

        class resource_reader_writer_builder_test : public ::testing::Test
        {
          protected:
            resource_reader_writer_builder_test() { resources.set_providers(folders.providers()); }

            void write(const std::string& relative_path, badge& value)
            {
                const std::filesystem::path path = folders.path("base/badges") / relative_path;
                std::filesystem::create_directories(path.parent_path());
                const file_stream_ptr output = open_file_stream(path, file_mode::create_write, true);
                ASSERT_NE(output, nullptr);
                {
                    const std::unique_ptr<writer> w = builder.make_writer(*output, path);
                    serializer s(*w);
                    serialize(s, value);
                }
                output->flush();
            }

            // Finds the badge through the resource system and reads it with the
            // reader its extension picks; answers the reader's error count.
            u64 read(const std::string& id, badge& value)
            {
                const resource_address address = resources.find_address(
                    "badge", "badges", {builder.binary_extension, builder.text_extension}, resource_id(id), true);
                const resource_stream_ptr input = resources.open(address);
                if (input == nullptr)
                {
                    return 1;
                }
                const std::unique_ptr<reader> r = builder.make_reader(*input, address.path);
                serializer s(*r);
                serialize(s, value);
                return r->get_error_count();
            }

            resource_test_folders folders;
            resource_system resources{nullptr};
        };
    } // namespace

    TEST_F(resource_reader_writer_builder_test, ids_survive_json_and_binary_files_unchanged)
    {
        badge written{"medal", make_ptr("\\\\server\\share\\medal"), {}};
        written.frames.push_back(make_ptr("frames\\gold"));
        written.frames.push_back(make_ptr("plain"));

        for (const char* file : {"medal.badge", "medal_bin.badge_bin"})
        {
            write(file, written);
            badge read_back;
            EXPECT_EQ(read(file, read_back), 0u) << file;
            EXPECT_EQ(read_back.name, "medal");
            EXPECT_EQ(read_back.icon.get_id().get_text(), "\\\\server\\share\\medal") << file;
            EXPECT_EQ(read_back.icon.get_id().get_hash(), hash_resource_id_text("\\\\server\\share\\medal"));
            // The reader's current path names the file.
            EXPECT_TRUE(
                read_back.icon.get_id().get_id_source().starts_with(folders.path("base/badges").string() + "/" + file))
                << read_back.icon.get_id().get_id_source();
            ASSERT_EQ(read_back.frames.size(), 2u) << file;
            EXPECT_EQ(read_back.frames[0].get_id().get_text(), "frames\\gold");
            EXPECT_EQ(read_back.frames[1].get_id().get_text(), "plain");
        }

        // JSON text escapes each backslash once; the version comes first.
        EXPECT_EQ(read_file_bytes(folders.path("base/badges/medal.badge")),
                  "{\n    \"version\": 3,\n    \"name\": \"medal\",\n"
                  "    \"icon\": \"\\\\\\\\server\\\\share\\\\medal\",\n"
                  "    \"frames\": [\n        \"frames\\\\gold\",\n        \"plain\"\n    ]\n}");
        // The binary twin starts with the 4-byte version, written once.
        const std::string binary = read_file_bytes(folders.path("base/badges/medal_bin.badge_bin"));
        ASSERT_GE(binary.size(), 8u);
        EXPECT_EQ(binary.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
        EXPECT_EQ(binary.substr(4, 4), std::string("\x05\x00\x00\x00", 4)) << "the name's length follows";
    }

    TEST_F(resource_reader_writer_builder_test, picks_the_reader_by_extension_and_reports_others)
    {
        folders.write("base/badges/a.badge_bin", std::string("\x03\x00\x00\x00", 4));
        folders.write("base/badges/a.badge", "{\"version\": 3}");
        folders.write("base/badges/a.json", "{\"version\": 3}");
        std::vector<file_stream_ptr> inputs;
        const auto reader_for = [&](const std::string& name) {
            const std::filesystem::path path = folders.path("base/badges") / name;
            inputs.push_back(open_file_stream(path, file_mode::open_read, true));
            return builder.make_reader(*inputs.back(), path);
        };

        std::unique_ptr<reader> r = reader_for("a.badge_bin");
        EXPECT_NE(dynamic_cast<binary_stream_reader*>(r.get()), nullptr);
        EXPECT_EQ(r->get_version(), 3u);
        r = reader_for("a.badge");
        EXPECT_NE(dynamic_cast<json_reader*>(r.get()), nullptr);

        handler_recorder recorder;
        r = reader_for("a.json");
        EXPECT_NE(dynamic_cast<json_reader*>(r.get()), nullptr);
        EXPECT_EQ(r->get_version(), 3u);
        EXPECT_EQ(recorder.alert_texts(), std::vector{"Unexpected badge extension '.json' for '" +
                                                      folders.path("base/badges/a.json").string() + "'"});
    }
} // namespace velk
