#include "game/simulations/players/npc/npc_definition.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/players/serialize_player_plain.h"
#include "game/uniforms/text_checksum.h"

namespace velk
{
    namespace
    {
        u32 npc_simple_planet_tracks_checksum(const npc_definition& definition)
        {
            u32 sum = 0;
            for (const planet_track_level_definition& level : definition.simple_planet_tracks)
            {
                sum += make_checksum(level);
            }
            return sum;
        }

        u32 npc_market_checksum(const std::optional<npc_market_definition>& market)
        {
            return market.has_value() ? fletcher32_of(market->market_weight) : 0u;
        }
    } // namespace

    void serialize(serializer&, npc_auction_definition&) {}

    void serialize(serializer&, npc_reputation_definition&) {}

    void serialize(serializer& s, npc_visual_definition& visual)
    {
        serialize(s, "name", visual.name);
    }

    void serialize(serializer& s, npc_market_definition& market)
    {
        serialize_finite(s, "market_weight", market.market_weight);
    }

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
        serialize_i32_with_default(s, "simple_planet_level", definition.simple_planet_level,
                                   npc_definition::no_simple_planet_level);
        serialize_player_plain(s, "simple_planet_tracks", [&definition](serializer& s, std::string_view key) {
            serialize_player_plain_records_by_name<planet_track_type>(s, key, definition.simple_planet_tracks);
        });
        detail::serialize_with_default_using(
            s, "simple_trade_capacity", definition.simple_trade_capacity, trade_points{},
            [](serializer& s, std::string_view key, trade_points& points) { serialize_object(s, key, points); });
        serialize_optional_vector(s, "visuals", definition.visuals);
        serialize_optional(s, "metal_market", definition.metal_market);
        serialize_optional(s, "crystal_market", definition.crystal_market);
        serialize_optional(s, "exotic_market", definition.exotic_market);
        serialize_optional(s, "reputation", definition.reputation);
    }

    u32 make_checksum_npc_definition(const npc_definition& definition)
    {
        return static_cast<u32>(definition.start_allied_to_playable_players) +
               static_cast<u32>(definition.start_allied_to_other_npc_players) +
               static_cast<u32>(definition.start_allied_to_militia_npc_players) +
               make_list_checksum(definition.auctions, [](const npc_auction_definition&) { return 0u; }) +
               make_list_checksum(definition.simple_can_ever_be_colonized_planet_types,
                                  [](const std::string& name) { return make_text_checksum(name); }) +
               static_cast<u32>(definition.simple_planet_level) + npc_simple_planet_tracks_checksum(definition) +
               make_checksum(definition.simple_trade_capacity) + npc_market_checksum(definition.metal_market) +
               npc_market_checksum(definition.crystal_market) + npc_market_checksum(definition.exotic_market) +
               static_cast<u32>(definition.reputation.has_value());
    }
} // namespace velk
