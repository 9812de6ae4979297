// Reads arbitrary bytes as the binary twin of a player definition file: every
// key must read without crashing, whatever the bytes, and what was read must
// checksum and write back as text.

#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serializer.h"
#include "game/simulations/players/player_definition.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = std::make_unique<velk::u8[]>(size);
    if (size > 0)
    {
        std::memcpy(bytes.get(), data, size);
    }
    velk::memory_stream input(std::move(bytes), size);
    const bool log_errors_only = true;
    velk::binary_stream_reader reader(input, "fuzzed.player_bin", log_errors_only);
    velk::player_definition definition("fuzzed");
    {
        velk::serializer s(reader);
        definition.serialize(s);
    }
    velk::u32 checksum = 0;
    definition.make_checksum(checksum);
    velk::json_string_writer writer;
    definition.serialize(writer.get_serializer());
    writer.get_string();
    return 0;
}
