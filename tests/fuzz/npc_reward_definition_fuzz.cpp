// Reads arbitrary bytes as the JSON text of an NPC reward file: every key must read
// without crashing, whatever the text, and what was read must checksum and
// write back.

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool report_unused_keys = false;
    velk::json_string_reader reader(std::string(reinterpret_cast<const char*>(data), size), report_unused_keys);
    velk::npc_reward_definition definition(velk::resource_id("fuzzed"), {});
    definition.serialize(reader.get_serializer());
    velk::u32 checksum = 0;
    definition.make_checksum(checksum);
    velk::json_string_writer writer;
    definition.serialize(writer.get_serializer());
    writer.get_string();
    return 0;
}
