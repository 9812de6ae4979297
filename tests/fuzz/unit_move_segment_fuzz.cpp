// Reads arbitrary bytes as the JSON text of one move segment record; every
// field must read without crashing, whatever the text.

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/units/movement/unit_move_segment.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    // Entity references are only recorded for a fix-up that never runs.
    velk::simulation_serializer_params params(nullptr, nullptr, true);
    velk::serializer& s = reader.get_serializer();
    s.set_params(&params);
    velk::unit_move_segment segment;
    velk::serialize(s, "segment", segment);
    velk::simulation_serializer_params::remove(s);
    return 0;
}
