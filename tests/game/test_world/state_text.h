#pragma once

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "tests/game/test_world/test_world.h"

#include <string>
#include <vector>

namespace velk::testing
{
    // Writes a record as the world's simulation state data (JSON text).
    template <typename Record> std::string write_state_text(test_world& world, Record& record)
    {
        json_string_writer w;
        serializer& s = w.get_serializer();
        simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, false);
        s.set_params(&params);
        serialize(s, record);
        simulation_serializer_params::remove(s);
        return w.get_string();
    }

    // Reads a record's saved JSON text the way a saved game is read, with the
    // world's simulation as the reader's context; entity references are read
    // but not resolved (a saved game links them in a later pass, which a
    // test that needs them runs itself). Unused keys count as errors.
    // Answers the reader's errors.
    template <typename Record>
    std::vector<std::string> read_state_text(test_world& world, const std::string& text, Record& record)
    {
        json_string_reader r(text, true);
        r.get_reader().set_log_errors_only(true);
        serializer& s = r.get_serializer();
        simulation_serializer_params params(&test_world_data::get().factories(), &world.sim, true);
        s.set_params(&params);
        serialize(s, record);
        simulation_serializer_params::remove(s);
        r.get_reader().report_errors();
        return r.get_reader().get_errors();
    }
} // namespace velk::testing
