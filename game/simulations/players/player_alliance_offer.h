#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;

    // A planet one side offers, and whether its owner confirmed it.
    struct player_alliance_offer_planet
    {
        entity_id planet_id;
        bool is_confirmed = false;

        friend bool operator==(const player_alliance_offer_planet&, const player_alliance_offer_planet&) = default;
    };

    // What one side of an alliance offer gives.
    struct player_alliance_offer_party
    {
        velk::player_index player_index;
        asset_values assets;
        exotic_counts exotics;
        std::vector<player_alliance_offer_planet> planets;

        friend bool operator==(const player_alliance_offer_party&, const player_alliance_offer_party&) = default;
    };

    // An alliance offer between two players: what each side gives, the
    // alliance kinds it proposes and how long they would be locked.
    struct player_alliance_offer
    {
        named_integral<u32> version{0};
        bool exists = false;
        simulation_tick last_update_time;
        velk::player_index last_envoy_player_index;
        player_alliance_offer_party player_a;
        player_alliance_offer_party player_b;
        // By player_alliance_type: cease_fire, share_vision, synergy.
        std::array<bool, 3> alliances = {false, false, false};
        std::optional<f32> alliance_lock_duration_in_minutes;

        friend bool operator==(const player_alliance_offer&, const player_alliance_offer&) = default;
    };

    // What happened to an offer, as the listener hears it.
    enum class player_alliance_offer_change_type : u32
    {
        received = 0,
        revised = 1,
        accepted = 2,
        declined = 3,
    };

    // "player_index" (left out without one), "assets", "exotics", "planets"
    // (element objects of "planet_id", left out without one, and
    // "is_confirmed").
    void serialize(serializer& s, player_alliance_offer_party& party);

    // "version", "exists", "last_update_time" and "last_envoy_player_index"
    // (each left out without a value), "player_a", "player_b", "alliances"
    // (exactly three bools), "alliance_lock_duration_in_minutes" (optional;
    // not finite is a reader error).
    void serialize(serializer& s, player_alliance_offer& offer);

    // The offer's sync checksum (wrapping): version + exists + last update
    // tick + last envoy (raw values, none included); per side its player
    // index, the asset checksum, the exotic checksum and the planets weighted
    // 1, 2, ... by (planet id + confirmed, 0 counting as 1); each alliance
    // flag's value times its position (1, 2, 3); with a lock duration 1 +
    // fletcher32 of it.
    u32 make_checksum_player_alliance_offer(const player_alliance_offer& offer);
} // namespace velk
