// The bit-buffer reader (packets, simulation state data) over simulation
// options and the state data of the entity registries. The first byte picks
// which; the rest is the data.
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/serialize.h"
#include "tests/fuzz/support/fuzz_records.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    velk::bitbuffer_reader reader(std::span<const velk::u8>(data + 1, size - 1));
    velk::serializer s(reader);
    if (data[0] % 2 == 0)
    {
        velk::simulation_options options;
        serialize(s, "options", options);
    }
    else
    {
        velk::fuzzing::fuzz_simulation_state state;
        state.serialize(s);
    }
    return 0;
}
