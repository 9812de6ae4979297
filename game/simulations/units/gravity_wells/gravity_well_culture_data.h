#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;

    // "player_index" and "rate" of one entry of a well's culture rates.
    void serialize(serializer& s, culture_rate_entry& entry);
    inline bool operator==(const culture_rate_entry& a, const culture_rate_entry& b)
    {
        return a.player == b.player && a.rate == b.rate;
    }

    // The culture rates the players contributed to one well in one tick.
    // Rates of an older tick are dropped by the first contribution of a new
    // one. Every contributor has its entry: NPC players count too, so the
    // list is not capped at the ten playable players.
    struct gravity_well_player_culture_rates_data
    {
        simulation_tick _update_tick;
        std::vector<culture_rate_entry> _rates;

        // Adds delta to the player's entry for the tick (appended when it
        // has none). A negative or non-finite delta or no player is
        // reported and ignored.
        void add_rate(simulation_tick tick, player_index player, f32 delta_rate);
        // The entry at the index; another tick or an index out of range is
        // reported and gives none.
        const culture_rate_entry* get_rate(simulation_tick tick, u64 index) const;
        // Whether the rates belong to the current culture update interval.
        bool are_player_rates_recently_updated(const simulation& simulation) const;
        // As get_rate, for rates that are recent (reported and none when
        // they are not).
        const culture_rate_entry* get_recent_rate(const simulation& simulation, u64 index) const;
        // The player's rate, none without an entry.
        std::optional<f32> find_rate(player_index player) const;
        u64 get_size() const { return _rates.size(); }

        friend bool operator==(const gravity_well_player_culture_rates_data&,
                               const gravity_well_player_culture_rates_data&) = default;
    };

    // "update_tick" (default none), "player_rates" (objects with "player_index"
    // and "rate"). Rates read must be finite, never negative, with a player.
    void serialize_player_culture_rates(serializer& s, std::string_view key,
                                        gravity_well_player_culture_rates_data& data);
    // The tick + the position-weighted (player index + F(rate)) of the entries.
    u32 make_checksum_gravity_well_player_culture_rates_data(const gravity_well_player_culture_rates_data& data);

    // Whose culture dominates the well, becomes dominant or fades, and the
    // rates of the tick it is built from.
    struct gravity_well_culture_data
    {
        gravity_well_player_culture_rates_data player_culture_rates;
        gravity_well_player_culture_rates_data player_culture_resistance_rates;
        player_index dominant_player_index;
        f32 dominant_percentage = 0.f;
        f32 next_dominant_percentage = 0.f;
        bool is_dominant_player_established = false;

        // How fast the dominant player's share grows (positive) or shrinks
        // (negative) this tick. When the leading entry of the tick's rates
        // is the dominant player's, its rate less everyone else's (never
        // below 0); when another player leads, minus what the others
        // outweigh it by; without usable rates, minus the dominant player's
        // decay rate. No dominant player is reported and gives 0.
        f32 get_dominant_player_net_rate(const simulation& simulation, simulation_tick tick) const;

        friend bool operator==(const gravity_well_culture_data&, const gravity_well_culture_data&) = default;
    };

    // The object "culture_data": "player_culture_rates",
    // "player_culture_resistance_rates", "dominant_player_index",
    // "dominant_percentage", "next_dominant_percentage",
    // "is_dominant_player_established".
    void serialize_culture_data(serializer& s, gravity_well_culture_data& data);
    // Both rate checksums, the dominant index, F of both percentages and the flag.
    u32 make_checksum_gravity_well_culture_data(const gravity_well_culture_data& data);
} // namespace velk
