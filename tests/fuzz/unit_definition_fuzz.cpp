// Reads arbitrary bytes as the JSON text of a unit definition file: the
// optional parts and flags must read without crashing, whatever the text.

#include "engine/serialization/json/json_string_reader.h"
#include "game/simulations/units/unit_definition.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::unit_definition definition("fuzzed");
    definition.serialize(reader.get_serializer());
    return 0;
}
