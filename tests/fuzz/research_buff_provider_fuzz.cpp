// Reads arbitrary bytes as the JSON text of one research buff provider
// record; every field must read without crashing, whatever the text.

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/serialize.h"
#include "game/simulations/research/research_buff_provider.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::research_buff_provider provider;
    velk::serialize(reader.get_serializer(), "provider", provider);
    return 0;
}
