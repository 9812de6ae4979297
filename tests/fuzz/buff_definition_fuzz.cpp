// Reads arbitrary bytes as the JSON text of a buff file: every key must read
// without crashing, whatever the text, and what was read must validate,
// checksum and write back.

#include "game/simulations/buffs/buff_definition.h"
#include "tests/fuzz/support/fuzz_json_definition.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velk::buff_definition definition(velk::resource_id("fuzzed"), {});
    velk::fuzzing::fuzz_json_definition(data, size, definition, true);
    return 0;
}
