#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status_type.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // The kinds of alliance between two players; each is held by both at once.
    enum class player_alliance_type : u32
    {
        cease_fire = 0,
        share_vision = 1,
        synergy = 2,
        count = 3,
    };

    inline constexpr std::size_t player_alliance_type_count = 3;

    // The type's name as data writes it; "???" out of range.
    std::string_view to_string(player_alliance_type type);

    // How one player stands towards another.
    enum class player_alliance_relationship : u32
    {
        self = 0,
        ally = 1,
        enemy = 2,
        none = 3,
    };

    // The coarse form that data records and tooltips name.
    enum class player_alliance_simple_relationship : u32
    {
        friendly = 0,
        enemy = 1,
        neutral = 2,
    };

    struct player_alliance_type_state
    {
        bool is_allied = false;
        // The tick the type was last made; kept when it is cleared.
        simulation_tick start_tick;

        friend bool operator==(const player_alliance_type_state&, const player_alliance_type_state&) = default;
    };

    // A lock agreed in an offer; an end without a value never ends.
    struct player_alliance_lock_state
    {
        simulation_tick begin_tick;
        simulation_tick end_tick;

        friend bool operator==(const player_alliance_lock_state&, const player_alliance_lock_state&) = default;
    };

    // A player's alliances towards one other player.
    struct player_alliance_state
    {
        std::array<player_alliance_type_state, player_alliance_type_count> type_states{};
        std::optional<player_alliance_lock_state> lock_state;

        friend bool operator==(const player_alliance_state&, const player_alliance_state&) = default;
    };

    // The table of a player's alliances with every other player, and what it
    // has committed into pending offers with each other playable player.
    class player_alliances
    {
      public:
        // Sizes the table to the player count (kept entries stay).
        void setup(player& this_player, u64 player_count);

        // False while the table is empty or for an index outside it.
        bool has_alliance(player_alliance_type type, u16 player_index) const;
        bool has_alliance(player_alliance_type type, player_index index) const
        {
            return index.has_value() && has_alliance(type, index.value());
        }

        // Sets one side of an alliance type; setting it to the value it has,
        // oneself or an index outside the table are programming errors.
        // share_vision keeps the share-vision list and re-evaluates the
        // detection; synergy refreshes the trade partners.
        void set_is_allied(simulation& simulation, player_alliance_type type, player& other, bool is_allied);

        // None when the other player has lost or no lock is set.
        std::optional<player_alliance_lock_state> get_lock_state(const player& other) const;
        // The seconds from now to a lock's end while it lasts; none otherwise.
        std::optional<f32> get_lock_seconds_left(const simulation& simulation, const player& other) const;
        void set_lock_state(const player& other, const player_alliance_lock_state& lock);

        // The other players of the simulation with which this one holds the type.
        u64 get_allied_player_count(const simulation& simulation, player_alliance_type type) const;

        // What this player has committed into its offer with the playable
        // player at the index (below 10).
        asset_values& get_committed_offer_assets(u16 index);
        exotic_counts& get_committed_offer_exotics(u16 index);

        // Breaks the type when the query allows it; answers the query's status.
        simulation_query_status_type break_alliance_if_allowed(simulation& simulation, player_alliance_type type,
                                                               player& other, bool ignore_timed_lock);
        // Clears the type on both sides and follows the change; a broken
        // cease_fire also breaks share_vision and synergy where allowed.
        void break_alliance(simulation& simulation, player_alliance_type type, player& other);

        const std::vector<player_alliance_state>& get_states() const { return _states; }
        const std::vector<player*>& get_share_vision_players() const { return _share_vision_players; }

        u32 make_checksum() const;

        // "player_alliance_states", "committed_offer_assets" (exactly 10),
        // "committed_offer_exotics" (exactly 10 lists of at most 10 pairs)
        // and "share_vision_players" by id.
        friend void serialize(serializer& s, player_alliances& alliances);

        // Lets go of the other players (teardown, a refused read).
        void clear_share_vision_players() { _share_vision_players.clear(); }

      private:
        player_alliance_state* find_state(u16 index);
        const player_alliance_state* find_state(u16 index) const;

        player* _this_player = nullptr;
        std::vector<player_alliance_state> _states;
        std::array<asset_values, playable_player_count> _committed_offer_assets{};
        std::array<exotic_counts, playable_player_count> _committed_offer_exotics{};
        std::vector<player*> _share_vision_players;
    };

    void serialize(serializer& s, player_alliances& alliances);

    // Whether the table's owner may break the type with the other player:
    // "alliance_cannot_be_broken_when_self", "..._permanently_allied" for
    // teammates, "..._locked" while a lock holds (a timed lock only when not
    // ignored), ok when allied, else "..._not_allied".
    simulation_query_status_type can_break_alliance_query(const player& this_player, const simulation& simulation,
                                                          player_alliance_type type, const player& other,
                                                          bool ignore_timed_lock);

    // Both sides made allied in the type, then the change followed.
    void make_player_alliance(simulation& simulation, player& a, player& b, player_alliance_type type);

    // What follows every change of both tables: each player's hook, the
    // wells' allied and enemy counts (cease_fire, synergy), then the listener.
    void set_player_alliance(simulation& simulation, player& a, player& b, player_alliance_type type, bool is_allied);

    // Adds the seconds (with clamp, never beyond the maximum lock) to the
    // pair's lock, stored on both sides; a lock without an end stays.
    void set_player_alliance_lock(simulation& simulation, player& a, player& b, f32 seconds, bool clamp);

    // The relationship of the unit's owner with the planet owner it last
    // saw in the well's first fixture.
    player_alliance_relationship get_alliance_relationship_with_gravity_well_owner(const simulation& simulation,
                                                                                   const unit& subject,
                                                                                   const unit& gravity_well);
} // namespace velk
