#pragma once

#include "engine/io/memory_stream.h"
#include "engine/resources/resource_reader_writer_builder.h"
#include "engine/serialization/reader.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"
#include "engine/serialization/writer.h"
#include "game/simulations/units/unit_definition.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velk::testing
{
    // How the unit definition factory reads and writes ".unit" files and
    // their ".unit_bin" twins.
    inline const resource_reader_writer_builder& get_unit_file_builder()
    {
        static const resource_reader_writer_builder builder{"unit", ".unit_bin", ".unit", 0};
        return builder;
    }

    // The bytes of the definition written as a file with the extension.
    inline std::string write_unit_file(unit_definition& definition, const std::string& extension)
    {
        memory_stream output(4096);
        {
            const std::unique_ptr<writer> w = get_unit_file_builder().make_writer(output, "unit" + extension);
            serializer s(*w);
            definition.serialize(s);
        }
        const byte_vector* bytes = output.get_write_buffer();
        return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }

    // Reads ".unit" text into the definition; the reader's errors, unused
    // keys included, in order.
    inline std::vector<std::string> read_unit_text(const std::string& text, unit_definition& definition)
    {
        json_reader r(text, "unit.unit", true);
        r.set_log_errors_only(true);
        {
            serializer s(r);
            definition.serialize(s);
        }
        r.report_errors();
        return r.get_errors();
    }

    // Reads ".unit_bin" bytes into the definition; the reader's error count.
    inline u64 read_unit_binary(const std::string& bytes, unit_definition& definition)
    {
        std::unique_ptr<u8[]> buffer(new u8[bytes.size()]);
        std::memcpy(buffer.get(), bytes.data(), bytes.size());
        memory_stream input(std::move(buffer), bytes.size());
        const std::unique_ptr<reader> r = get_unit_file_builder().make_reader(input, "unit.unit_bin");
        {
            serializer s(*r);
            definition.serialize(s);
        }
        return r->get_error_count();
    }
} // namespace velk::testing
