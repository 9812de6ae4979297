#pragma once

#include "engine/gui/layout/window_layout.h"
#include "engine/utility/float_range.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/options/simulation_options.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;
}

namespace velk::fuzzing
{
    // Real records that files and packets carry, read by the readers' harnesses
    // in one sequence: simulation options, a window layout, float ranges and
    // a flight pattern definition, each under its own key. The same function
    // writes the seed corpora.
    struct fuzz_records
    {
        simulation_options options;
        window_layout layout;
        float_range range;
        std::optional<float_range> optional_range;
        flight_pattern_definition pattern{resource_id("fuzz_pattern"), {}};
    };

    void serialize(serializer& s, fuzz_records& records);

    // Reads simulation state in one of three forms into a fresh simulation
    // over the test world's data (the game's data with the test
    // definitions); a state that loads is checksummed, written again and run
    // for a few ticks, as a client that joined would. The first byte picks
    // the form: 0 state data (bit buffer), 1 binary stream, 2 JSON text.
    void load_fuzz_simulation_state(const u8* data, std::size_t size);

    // The forms of a world's state, each with its first byte, for the seeds:
    // an empty world and one filled by the determinism harness.
    std::vector<std::vector<u8>> make_fuzz_simulation_state_seeds(bool is_populated);
} // namespace velk::fuzzing
