#include "game/simulations/players/player_alliance_offer.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    namespace
    {
        u32 make_checksum_alliance_offer_party(const player_alliance_offer_party& party)
        {
            return party.player_index.raw_value() + make_checksum_asset_values(party.assets) +
                   make_checksum_exotic_counts(party.exotics) +
                   make_list_checksum(party.planets, [](const player_alliance_offer_planet& planet) {
                       return planet.planet_id.raw_value() + (planet.is_confirmed ? 1u : 0u);
                   });
        }
    } // namespace

    void serialize(serializer& s, player_alliance_offer_planet& planet)
    {
        serialize_with_default(s, "planet_id", planet.planet_id, entity_id());
        serialize(s, "is_confirmed", planet.is_confirmed);
    }

    void serialize(serializer& s, player_alliance_offer_party& party)
    {
        serialize_with_default(s, "player_index", party.player_index, velk::player_index());
        serialize(s, "assets", party.assets);
        serialize_exotic_counts(s, "exotics", party.exotics);
        serialize_vector(s, "planets", party.planets);
    }

    void serialize(serializer& s, player_alliance_offer& offer)
    {
        serialize_raw_id(s, "version", offer.version);
        serialize(s, "exists", offer.exists);
        serialize_with_default(s, "last_update_time", offer.last_update_time, simulation_tick());
        serialize_with_default(s, "last_envoy_player_index", offer.last_envoy_player_index, velk::player_index());
        serialize(s, "player_a", offer.player_a);
        serialize(s, "player_b", offer.player_b);
        serialize(s, "alliances", offer.alliances, true);
        serialize_optional_finite(s, "alliance_lock_duration_in_minutes", offer.alliance_lock_duration_in_minutes);
    }

    u32 make_checksum_player_alliance_offer(const player_alliance_offer& offer)
    {
        u32 checksum = offer.version.raw_value() + (offer.exists ? 1u : 0u) + offer.last_update_time.raw_value() +
                       offer.last_envoy_player_index.raw_value();
        checksum += make_checksum_alliance_offer_party(offer.player_a);
        checksum += make_checksum_alliance_offer_party(offer.player_b);
        // Each flag weighs its value times its position, so that peers whose
        // offers propose different alliances disagree.
        for (std::size_t i = 0; i < offer.alliances.size(); ++i)
        {
            checksum += (offer.alliances[i] ? 1u : 0u) * static_cast<u32>(i + 1);
        }
        if (offer.alliance_lock_duration_in_minutes.has_value())
        {
            checksum += 1 + fletcher32_of(*offer.alliance_lock_duration_in_minutes);
        }
        return checksum;
    }
} // namespace velk
