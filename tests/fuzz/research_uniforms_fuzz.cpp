// Reads arbitrary bytes as a patch of the research uniforms, then validates
// and checksums them: data from a mod must never reach an assertion.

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
    uniforms.research.serialize_patch(reader.get_serializer());
    velk::uniforms_validation_params params(uniforms);
    uniforms.research.validate(params);
    velk::u32 checksum = 0;
    uniforms.research.make_checksum(checksum);
    uniforms.research.get_tier_name(uniforms.research.max_tier_count);
    return 0;
}
