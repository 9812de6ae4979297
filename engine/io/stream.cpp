#include "engine/io/stream.h"

#include "engine/utility/assert.h"

namespace velk
{
    stream::~stream() = default;

    std::string stream::read_all(stream& stream)
    {
        const u64 size = stream.get_size();
        std::string result(size, '\0');
        const u64 read_size = stream.read_bytes(result.data(), size);
        VELK_ASSERT(read_size == size);
        result.resize(read_size);
        return result;
    }

    byte_buffer stream::read_all_bytes(stream& stream)
    {
        byte_buffer result;
        result.data_size = stream.get_size();
        result.data = std::make_unique<u8[]>(result.data_size);
        const u64 read_size = stream.read_bytes(result.data.get(), result.data_size);
        VELK_ASSERT(read_size == result.data_size);
        result.data_size = read_size;
        return result;
    }
} // namespace velk
