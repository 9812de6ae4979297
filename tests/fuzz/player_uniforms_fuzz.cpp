// Reads arbitrary bytes as a mod's patch of the player uniforms, then
// validates and checksums the group and picks a faction: data from a mod
// must never reach an assertion.

#include "engine/random/random_stream.h"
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
    uniforms.player.reset_for_patches();
    uniforms.player.serialize_patch(reader.get_serializer());

    velk::uniforms_validation_params validation(uniforms);
    uniforms.player.validate(validation);
    velk::u32 checksum = 0;
    uniforms.player.make_checksum(checksum);

    velk::random_stream stream(1);
    velk::player_pick pick;
    pick.is_random = true;
    uniforms.player.pick_player_definition(stream, pick, false);
    pick.is_random = false;
    uniforms.player.pick_player_definition(stream, pick, false);
    return 0;
}
