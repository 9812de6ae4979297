#pragma once

#include "engine/utility/integer_types.h"

#include <memory>
#include <span>
#include <string>

namespace velk
{
    class entity_definition_factories;
    class reader;
    class simulation;
    class writer;

    // The compact byte form of a whole simulation: the bits of its
    // serialization walk through the bit-buffer writer, with no header, no
    // version and no length (the walk is the format). The last byte is
    // padded with 0 to 7 zero bits.
    struct simulation_state_data
    {
        std::unique_ptr<u8[]> data;
        u64 size = 0;

        std::span<const u8> get_bytes() const { return {data.get(), static_cast<std::size_t>(size)}; }
    };

    // Between two ticks: a counting pass measures the walk, then a second
    // pass writes it into a buffer of exactly (bits + 7) / 8 bytes.
    simulation_state_data make_simulation_state_data(entity_definition_factories& factories, simulation& simulation);

    // Reads state data into a freshly constructed simulation and completes
    // it (simulation::on_loaded). The data comes from other machines and
    // from recordings: a truncated buffer, any reader error, an id that
    // names no entity or a state the simulation cannot hold is refused with
    // a warning naming the field (also in error when given), the half-read
    // state is discarded and the simulation is constructed-fresh again.
    [[nodiscard]] bool load_simulation_state_data(entity_definition_factories& factories, std::span<const u8> data,
                                                  simulation& simulation, std::string* error = nullptr);

    // The same walk through any writer (the JSON or binary-stream form of a
    // saved game or a recording, whose creator writes the version).
    void write_simulation_state(entity_definition_factories& factories, writer& destination, simulation& simulation);

    // The same read through any reader, with the same refusals; a reader
    // that carries a version (JSON, binary stream) must carry this walk's.
    [[nodiscard]] bool read_simulation_state(entity_definition_factories& factories, reader& source,
                                             simulation& simulation, std::string* error = nullptr);
} // namespace velk
