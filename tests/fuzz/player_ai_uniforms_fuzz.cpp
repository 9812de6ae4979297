// Reads arbitrary bytes as the computer players' uniforms, then checksums
// them: data from a mod must never reach an assertion.

#include "engine/serialization/json/json_string_reader.h"
#include "game/uniforms/game_uniforms.h"
#include "support/fuzz_handlers.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::game_uniforms uniforms;
    uniforms.player_ai.serialize(reader.get_serializer());
    velk::u32 checksum = 0;
    uniforms.player_ai.make_checksum(checksum);
    return 0;
}
