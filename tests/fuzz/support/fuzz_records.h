#pragma once

#include "engine/gui/layout/window_layout.h"
#include "engine/utility/float_range.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "game/simulations/options/simulation_options.h"

#include <memory>
#include <optional>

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

    // The state data of a simulation's entity registries, read with the
    // definitions of the project's data folder (loaded once) and then fixed up.
    class fuzz_simulation_state
    {
      public:
        fuzz_simulation_state();
        ~fuzz_simulation_state();

        fuzz_simulation_state(const fuzz_simulation_state&) = delete;
        fuzz_simulation_state& operator=(const fuzz_simulation_state&) = delete;

        // Reads (or writes) every registry; a read then resolves the entity
        // pointers. False when the data was refused.
        bool serialize(serializer& s);

        // Adds a few units and players, for the seed corpus.
        void fill();

      private:
        struct registries;
        std::unique_ptr<registries> _registries;
    };
} // namespace velk::fuzzing
