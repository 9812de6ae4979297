#include "engine/resources/resource_reader_writer_builder.h"

#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/writers/json_writer.h"
#include "engine/utility/assert.h"

namespace velk
{
    namespace
    {
        // Whether the path has the binary extension; any extension that is
        // neither is alerted, and such files are taken as JSON text.
        bool is_binary(const resource_reader_writer_builder& builder, const std::filesystem::path& path)
        {
            const std::filesystem::path extension = path.extension();
            if (extension == builder.binary_extension)
            {
                return true;
            }
            if (extension != builder.text_extension)
            {
                VELK_ALERT("Unexpected {} extension '{}' for '{}'", builder.name, extension.string(), path.string());
            }
            return false;
        }
    } // namespace

    std::unique_ptr<reader> resource_reader_writer_builder::make_reader(stream& input,
                                                                        const std::filesystem::path& path) const
    {
        if (is_binary(*this, path))
        {
            return std::make_unique<binary_stream_reader>(input, path.string());
        }
        const bool report_unused_keys = true;
        return std::make_unique<json_reader>(input, path.string(), report_unused_keys);
    }

    std::unique_ptr<writer> resource_reader_writer_builder::make_writer(stream& output,
                                                                        const std::filesystem::path& path) const
    {
        if (is_binary(*this, path))
        {
            return std::make_unique<binary_stream_writer>(output, path.string(), version);
        }
        return std::make_unique<json_writer>(output, path.string(), version);
    }
} // namespace velk
