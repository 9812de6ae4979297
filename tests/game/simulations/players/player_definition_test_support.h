#pragma once

#include "engine/io/memory_stream.h"
#include "engine/resources/resource_reader_writer_builder.h"
#include "engine/serialization/reader.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/serialization/writer.h"
#include "game/simulations/players/player_definition.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace velk::testing
{
    // How the player definition factory reads and writes ".player" files and
    // their ".player_bin" twins.
    inline const resource_reader_writer_builder& get_player_file_builder()
    {
        static const resource_reader_writer_builder builder{"player", ".player_bin", ".player", 0};
        return builder;
    }

    // The bytes of the definition written as a file with the extension.
    inline std::string write_player_file(player_definition& definition, const std::string& extension)
    {
        memory_stream output(4096);
        {
            const std::unique_ptr<writer> w = get_player_file_builder().make_writer(output, "player" + extension);
            serializer s(*w);
            definition.serialize(s);
        }
        const byte_vector* bytes = output.get_write_buffer();
        return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }

    // Reads ".player" text into the definition; the reader's errors, unused
    // keys included, in order.
    inline std::vector<std::string> read_player_text(const std::string& text, player_definition& definition)
    {
        json_reader r(text, "player.player", true);
        r.set_log_errors_only(true);
        {
            serializer s(r);
            definition.serialize(s);
        }
        r.report_errors();
        return r.get_errors();
    }

    // Reads ".player_bin" bytes into the definition; the reader's error count.
    inline u64 read_player_binary(const std::string& bytes, player_definition& definition)
    {
        std::unique_ptr<u8[]> buffer(new u8[bytes.size()]);
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
        memory_stream input(std::move(buffer), bytes.size());
        const std::unique_ptr<reader> r = get_player_file_builder().make_reader(input, "player.player_bin");
        {
            serializer s(*r);
            definition.serialize(s);
        }
        return r->get_error_count();
    }
} // namespace velk::testing
