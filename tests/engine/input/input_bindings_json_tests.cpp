#include "engine/input/input_bindings.h"
#include "engine/io/file_stream.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writers/json_writer.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;
        using velk::testing::read_file_bytes;
        using velk::testing::temp_folder;
        using velk::testing::write_file_bytes;

        // A key-binding file: one member per action, each an array of binding objects.
        struct binding_file
        {
            input_bindings camera;
            input_bindings select;
            input_bindings unbound;
        };

        void serialize(serializer& s, binding_file& file)
        {
            serialize(s, "camera", file.camera);
            serialize(s, "select", file.select);
            serialize(s, "unbound", file.unbound);
        }

        binding_file read_binding_file(const std::filesystem::path& path, std::vector<std::string>& errors)
        {
            binding_file file;
            file_stream_ptr input = open_file_stream(path, file_mode::open_read, true);
            json_reader r(*input, path.string(), false);
            {
                serializer s(r);
                serialize(s, file);
            }
            errors = r.get_errors();
            return file;
        }
    } // namespace

    TEST(input_bindings, round_trip_through_a_json_file)
    {
        const temp_folder folder;
        const std::filesystem::path path = folder / "input_bindings.json";
        binding_file written;
        written.camera = input_bindings::from_two(input_binding::from_keyboard_key(keyboard_key::f5),
                                                  {input_modifiers::ctrl_shift, keyboard_key::back_slash, {}});
        written.select = {{input_modifiers::shift, {}, mouse_button::extra_1}, {input_modifiers::alt, {}, {}}};
        {
            file_stream_ptr output = open_file_stream(path, file_mode::create_write, true);
            json_writer w(*output, path.string(), 7);
            serializer s(w);
            serialize(s, written);
        }
        EXPECT_EQ(read_file_bytes(path), "{\n"
                                         "    \"version\": 7,\n"
                                         "    \"camera\": [\n"
                                         "        {\n"
                                         "            \"keyboard_key\": \"f5\"\n"
                                         "        },\n"
                                         "        {\n"
                                         "            \"modifiers\": \"ctrl_shift\",\n"
                                         "            \"keyboard_key\": \"back_slash\"\n"
                                         "        }\n"
                                         "    ],\n"
                                         "    \"select\": [\n"
                                         "        {\n"
                                         "            \"modifiers\": \"shift\",\n"
                                         "            \"mouse_button\": \"extra_1\"\n"
                                         "        },\n"
                                         "        {\n"
                                         "            \"modifiers\": \"alt\"\n"
                                         "        }\n"
                                         "    ],\n"
                                         "    \"unbound\": []\n"
                                         "}");

        std::vector<std::string> errors;
        const binding_file read = read_binding_file(path, errors);
        EXPECT_EQ(read.camera, written.camera);
        EXPECT_EQ(read.select, written.select);
        EXPECT_TRUE(read.unbound.empty());
        EXPECT_TRUE(errors.empty());
    }

    TEST(input_bindings, a_json_file_with_unknown_names_reports_them_and_binds_nothing_for_them)
    {
        const temp_folder folder;
        const std::filesystem::path path = folder / "input_bindings.json";
        write_file_bytes(path, R"({
            "camera": [
                {"modifiers": "ctrl", "keyboard_key": "f13", "mouse_button": "left"},
                {"keyboard_key": "a", "mouse_button": "extra_2"},
                {"modifiers": "super"},
                {"mouse_button": 1},
                {"ignored": true}
            ],
            "select": [],
            "unbound": []
        })");
        handler_recorder recorder;
        std::vector<std::string> errors;
        const binding_file read = read_binding_file(path, errors);
        EXPECT_EQ(read.camera, input_bindings({{input_modifiers::ctrl, {}, mouse_button::left},
                                               {input_modifiers::none, keyboard_key::a, {}},
                                               {input_modifiers::none, {}, {}},
                                               {input_modifiers::none, {}, {}},
                                               {input_modifiers::none, {}, {}}}));
        EXPECT_THAT(errors, ElementsAre("[camera[1].] failed to parse \"f13\". key=keyboard_key",
                                        "[camera[2].] failed to parse \"extra_2\". key=mouse_button",
                                        "[camera[3].] failed to parse \"super\". key=modifiers",
                                        "[camera[4].] value is not of expected type. key=mouse_button "
                                        "expected_type=string_type"));
        // The reader reports the whole list once, naming the file.
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_THAT(recorder.alert_texts()[0], ::testing::StartsWith("json read errors in '" + path.string() + "'."));
    }
} // namespace velk
