#pragma once

#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/simulations/commands/command.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <string_view>
#include <vector>

namespace velk::testing
{
    enum class round_trip_format
    {
        json,
        binary_stream,
        bit_buffer,
    };

    inline constexpr round_trip_format all_round_trip_formats[] = {
        round_trip_format::json, round_trip_format::binary_stream, round_trip_format::bit_buffer};

    inline std::string_view to_string(round_trip_format format)
    {
        switch (format)
        {
        case round_trip_format::json:
            return "json";
        case round_trip_format::binary_stream:
            return "binary stream";
        case round_trip_format::bit_buffer:
            return "bit buffer";
        }
        return {};
    }

    // The command's fields as JSON text.
    inline std::string write_command_json(command& written)
    {
        json_string_writer writer;
        written.serialize(writer.get_serializer());
        return writer.get_string();
    }

    // The keys of the text's root object, in order.
    inline std::vector<std::string> get_top_level_keys(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str(), json.size());
        std::vector<std::string> keys;
        if (!document.IsObject())
        {
            return keys;
        }
        for (const auto& member : document.GetObject())
        {
            keys.emplace_back(member.name.GetString(), member.name.GetStringLength());
        }
        return keys;
    }

    // A new command of the same id read back from the command written in
    // the format; reading must raise no error. Read from a bit buffer, the
    // command's serialized size is the bytes its fields took.
    inline command_ptr round_trip_command(command& original, round_trip_format format)
    {
        command_ptr read = make_command(original.get_command_id());
        switch (format)
        {
        case round_trip_format::json: {
            json_string_reader reader(write_command_json(original), false);
            reader.get_reader().set_log_errors_only(true);
            read->serialize(reader.get_serializer());
            EXPECT_EQ(reader.get_reader().get_errors(), std::vector<std::string>{});
            break;
        }
        case round_trip_format::binary_stream: {
            memory_stream written(1024);
            {
                binary_stream_writer writer(written, "command", 0);
                serializer s(writer);
                original.serialize(s);
            }
            memory_stream read_back(std::move(written));
            binary_stream_reader reader(read_back, "command");
            serializer s(reader);
            read->serialize(s);
            EXPECT_EQ(reader.get_error_count(), 0u);
            break;
        }
        case round_trip_format::bit_buffer: {
            const u64 size = measure_command_serialized_size(original);
            std::vector<u8> data(size);
            {
                bitbuffer_writer writer(data, nullptr);
                serializer s(writer);
                original.serialize(s);
                EXPECT_EQ((writer.get_bit_position() + 7) / 8, size);
            }
            bitbuffer_reader reader(data);
            serializer s(reader);
            read_command_with_serialized_size(s, *read);
            EXPECT_EQ(reader.get_error_count(), 0u) << reader.get_first_error();
            EXPECT_EQ(read->get_serialized_size(), std::optional<u64>(size));
            break;
        }
        }
        return read;
    }
} // namespace velk::testing
