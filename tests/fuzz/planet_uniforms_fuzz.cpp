// Reads arbitrary bytes as a mod's patch of the planet uniforms, then
// validates, checksums and resolves the group and rolls every surveying
// level's exotics: data from a mod must never reach an assertion.

#include "engine/random/random_stream.h"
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
    const velk::fuzzing::expected_alerts expected{"No available space to merge uniform values : "};
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::game_uniforms uniforms;
    for (const char* name : {"a", "b", "c"})
    {
        uniforms.exotic.type_datas.push_back({velk::hashed_string(name), {}});
    }
    uniforms.planet.reset_for_patches();
    uniforms.planet.serialize_patch(reader.get_serializer());

    velk::uniforms_validation_params validation(uniforms);
    uniforms.planet.validate(validation);
    velk::u32 checksum = 0;
    uniforms.planet.make_checksum(checksum);
    velk::resolve_references_params references(&uniforms);
    uniforms.planet.resolve_references(references);

    velk::random_stream stream(1);
    for (const velk::planet_type_definition& type : uniforms.planet.planet_types)
    {
        for (const velk::planet_surveying_rewards& level : type.surveying_track_levels)
        {
            level.exotics.roll(nullptr, stream);
            level.pick_reward(stream);
        }
    }
    return 0;
}
