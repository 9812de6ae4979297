// Reads arbitrary bytes as a mod's patch of the unit mutation uniforms, then
// validates and checksums the group and checks a name against it: data from
// a mod must never reach an assertion.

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
    uniforms.unit_mutation.reset_for_patches();
    uniforms.unit_mutation.serialize_patch(reader.get_serializer());

    velk::uniforms_validation_params validation(uniforms);
    uniforms.unit_mutation.validate(validation);
    velk::validate_uniform_mutation(validation, uniforms.unit_mutation, "required_mutation", "channeling_ability");
    velk::u32 checksum = 0;
    uniforms.unit_mutation.make_checksum(checksum);
    return 0;
}
