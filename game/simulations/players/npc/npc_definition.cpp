#include "game/simulations/players/npc/npc_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    void serialize(serializer&, npc_auction_definition&) {}

    void serialize(serializer& s, npc_definition& definition)
    {
        serialize_bool_with_default(s, "start_allied_to_playable_players", definition.start_allied_to_playable_players,
                                    false);
        serialize_bool_with_default(s, "start_allied_to_other_npc_players",
                                    definition.start_allied_to_other_npc_players, false);
        serialize_bool_with_default(s, "start_allied_to_militia_npc_players",
                                    definition.start_allied_to_militia_npc_players, false);
        serialize_optional_vector(s, "auctions", definition.auctions);
        serialize_optional_vector(s, "simple_can_ever_be_colonized_planet_types",
                                  definition.simple_can_ever_be_colonized_planet_types);
    }

    u32 make_checksum_npc_definition(const npc_definition& definition)
    {
        return static_cast<u32>(definition.start_allied_to_playable_players) +
               static_cast<u32>(definition.start_allied_to_other_npc_players) +
               static_cast<u32>(definition.start_allied_to_militia_npc_players) +
               make_list_checksum(definition.auctions, [](const npc_auction_definition&) { return 0u; }) +
               make_list_checksum(definition.simple_can_ever_be_colonized_planet_types,
                                  [](const std::string& name) { return make_text_checksum(name); });
    }
} // namespace velk
