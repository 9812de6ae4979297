// Reads arbitrary bytes as a mod's patch of the unit uniforms, then
// validates, checksums and resolves the group: data from a mod must never
// reach an assertion.

#include "engine/serialization/json/json_string_reader.h"
#include "game/simulations/entities/resolve_references_params.h"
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
    uniforms.unit_tag.unit_tags.push_back({"starbase", {}});
    uniforms.unit.reset_for_patches();
    uniforms.unit.serialize_patch(reader.get_serializer());

    velk::uniforms_validation_params validation(uniforms);
    uniforms.unit.validate(validation);
    velk::u32 checksum = 0;
    uniforms.unit.make_checksum(checksum);
    velk::resolve_references_params references(&uniforms);
    uniforms.unit.resolve_references(references);
    return 0;
}
