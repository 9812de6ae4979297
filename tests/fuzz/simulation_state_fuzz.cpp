// Simulation state from a server (a join), a peer (a rejoin), a recording's
// snapshot or a shared save, read into a fresh simulation. The first byte
// picks the form (0 state data, 1 binary stream, 2 JSON text); the rest is the
// state. Refused data must leave no assertion, alert or leak behind; a state
// that loads is checksummed, written again and run for a few ticks.
#include "tests/fuzz/support/fuzz_records.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velk::fuzzing::load_fuzz_simulation_state(data, size);
    return 0;
}
