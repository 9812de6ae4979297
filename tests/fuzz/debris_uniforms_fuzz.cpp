// Reads arbitrary bytes as a mod's debris uniforms, then validates and
// checksums the groups and looks one up: data from a mod must never reach
// an assertion.

#include "engine/serialization/json/json_string_reader.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "support/fuzz_handlers.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::game_uniforms uniforms;
    uniforms.debris.serialize(reader.get_serializer());

    velk::uniforms_validation_params validation(uniforms);
    uniforms.debris.validate(validation);
    velk::u32 checksum = 0;
    uniforms.debris.make_checksum(checksum);
    for (const auto& [name, group] : uniforms.debris.groups)
    {
        if (uniforms.debris.find_group(name) != &group)
        {
            __builtin_trap();
        }
    }
    return 0;
}
