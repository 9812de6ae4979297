// The binary stream reader (the binary twins of definition files) over real
// records: simulation options, a window layout, float ranges and a flight
// pattern definition, in that order after the version.
#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/serializer.h"
#include "tests/fuzz/support/fuzz_records.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto bytes = std::make_unique<velk::u8[]>(size);
    if (size > 0)
    {
        std::memcpy(bytes.get(), data, size);
    }
    velk::memory_stream input(std::move(bytes), size);
    const bool log_errors_only = true;
    velk::binary_stream_reader reader(input, "fuzz.bin", log_errors_only);
    velk::serializer s(reader);
    velk::fuzzing::fuzz_records records;
    serialize(s, records);
    return 0;
}
