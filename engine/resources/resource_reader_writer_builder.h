#pragma once

#include "engine/utility/integer_types.h"

#include <filesystem>
#include <memory>
#include <string>

namespace velk
{
    class reader;
    class stream;
    class writer;

    // How the files of one data type are read and written: as JSON text
    // (".unit") or as its binary twin (".unit_bin"), chosen by the file's
    // extension.
    struct resource_reader_writer_builder
    {
        // The binary stream reader for the binary extension, else the JSON
        // reader (another extension is alerted first). The reader is named by
        // the path and reads from the stream, which it does not own.
        std::unique_ptr<reader> make_reader(stream& input, const std::filesystem::path& path) const;
        // The binary stream writer or the JSON writer, chosen the same way,
        // each starting with the builder's version.
        std::unique_ptr<writer> make_writer(stream& output, const std::filesystem::path& path) const;

        // The data type's name, used in messages.
        std::string name;
        std::filesystem::path binary_extension;
        std::filesystem::path text_extension;
        // The format version written into new files.
        u32 version = 0;
    };
} // namespace velk
