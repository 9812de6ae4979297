#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/math/color.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_registry.h"
#include "game/simulations/entities/entity_update_buckets.h"
#include "game/simulations/players/npc/npc_auctions_manager.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliance_offer_manager.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class checksum_trace;
    class entity_pools;
    struct player_ai_name_pools;
    struct player_slot;
    class serializer;
    class simulation;

    // The markets an NPC may run.
    enum class npc_market_type : u32
    {
        metal = 0,
        crystal = 1,
        exotic = 2,
        count = 3,
    };

    // A playable player as the headers of saved and recorded games show it.
    struct simulation_player_summary
    {
        // At most 32 characters.
        std::u16string name;
        player_index index;
        player_index team_index;
        // The first colour of the player's colours.
        velk::color color;
        std::string definition_id;
        u64 icon_index = 0;
        bool has_lost = false;

        friend bool operator==(const simulation_player_summary&, const simulation_player_summary&) = default;
    };

    inline constexpr std::size_t max_simulation_player_summary_name_length = 32;

    // The simulation's players: the registry, the playable and NPC lists,
    // the array by player index, the alliance offers, the NPC auction and
    // the players' update buckets. So far what the simulation object and its
    // tick need; the players subsystem completes it.
    class simulation_players
    {
      public:
        explicit simulation_players(entity_pools& pools);
        // Every player must have been released.
        ~simulation_players();

        simulation_players(const simulation_players&) = delete;
        simulation_players& operator=(const simulation_players&) = delete;

        // Creates a player of the definition at the index (with the next
        // entity id) and files it in its lists. Before the game starts.
        player* create_player(const player_definition& definition, player_index index, bool is_npc);

        // Every player in creation order.
        const std::vector<player*>& get_all_players() const { return _registry.get_entities(); }
        u64 get_player_count() const { return _registry.get_entities().size(); }
        const std::vector<player*>& get_playable_players() const { return _playable_players; }
        const std::vector<player*>& get_npc_players() const { return _npc_players; }
        const std::vector<player*>& get_npc_players_with_reputation() const { return _npc_players_with_reputation; }

        // The player at the index; none when no player has it or the array
        // has not been built.
        player* get_player(player_index index) const;
        // Builds the array of players by index; each index must be used once.
        void build_player_array();

        entity_registry<player>& get_registry() { return _registry; }
        const entity_registry<player>& get_registry() const { return _registry; }
        player_alliance_offer_manager& get_alliance_offer_manager() { return _alliance_offer_manager; }
        const player_alliance_offer_manager& get_alliance_offer_manager() const { return _alliance_offer_manager; }
        npc_auctions_manager& get_npc_auctions_manager() { return _npc_auctions_manager; }
        const npc_auctions_manager& get_npc_auctions_manager() const { return _npc_auctions_manager; }
        entity_update_buckets<player>& get_ai_update_buckets() { return _ai_update_buckets; }
        entity_update_buckets<player>& get_detection_update_buckets() { return _detection_update_buckets; }

        // The NPC upkeep, every NPC player in list order: a living NPC's
        // markets, events and reputation (npc_state::update). Breaking cease
        // fires comes with the alliances.
        void update_npc_players(simulation& simulation, f32 step_seconds);

        // The NPC that runs the market, none when no NPC does.
        player* get_market_npc_player(npc_market_type market) const
        {
            return _market_npc_players[static_cast<std::size_t>(market)];
        }
        void set_market_npc_player(npc_market_type market, player* npc)
        {
            _market_npc_players[static_cast<std::size_t>(market)] = npc;
        }

        // One summary per playable player in list order: its name (cut to
        // 32 characters), index, team, first colour, definition id, icon
        // index and whether it lost.
        inplace_vector<simulation_player_summary, playable_player_count> make_player_summaries() const;
        // Ranks the playable players that have not lost in the category.
        void update_rankings(player_ranking_type type);
        // The playable players whose victory state is absent or won.
        u64 get_undefeated_playable_player_count() const;

        // Makes a playable player of every seat a human or a computer player
        // holds (seat i gives player index i, at most ten seats); answers how
        // many were made. A seat whose faction cannot be picked is alerted
        // and makes no player.
        u64 create_players(simulation& simulation, const std::vector<player_slot>& slots,
                           bool allow_non_pickable_definitions);
        // The seat's player: its faction picked by the player uniforms (a
        // random pick draws from the simulation's stream), its team, visuals,
        // name, computer player and human state. None without a faction.
        player* create_player_from_slot(simulation& simulation, player_index index, const player_slot& slot,
                                        bool allow_non_pickable_definitions);
        // The same, a computer player taking its name from the pools, which
        // draw from their own copy of the simulation's stream.
        player* create_player_from_slot(simulation& simulation, player_index index, const player_slot& slot,
                                        bool allow_non_pickable_definitions, player_ai_name_pools& ai_names);

        // An NPC player of the definition at the next NPC index (10 + the NPC
        // count), its visual drawn from the simulation's stream and its name
        // the visual's; with "ai_params" it plays as a defensive computer
        // player of its "ai_difficulty" that ignores research prerequisites.
        // A definition without an "npc" record is alerted and makes none.
        // Before finish_setup.
        player* create_npc_player(simulation& simulation, const player_definition& definition);

        // The players that picked their faction at random get an icon and a
        // portrait of their race that no other player of the race holds,
        // drawn from the simulation's stream in seat order (a warning when
        // none is free). Part of finishing the set-up.
        void pick_random_icons_and_portraits(simulation& simulation, const std::vector<player_slot>& slots);

        // Of the NPCs with a home planet, in list order, those with the
        // highest score (none skips an NPC); one of them drawn from the
        // simulation's stream; none without a candidate.
        player* pick_best_npc_player(simulation& simulation,
                                     const std::function<std::optional<f32>(const player&)>& score);

        // Completes the players once they are all created: the array by
        // index, each player's first set-up, both bucket sets spread by id,
        // the alliance offers reset, then each player's second set-up.
        void finish_setup(simulation& simulation);

        // The game start's alliances once the galaxy exists: teammates hold
        // cease_fire, share_vision and synergy; NPCs that start allied to the
        // playable players hold cease_fire and synergy with each; NPC pairs
        // that both start allied to other NPCs, and an NPC that starts allied
        // to militias with each militia NPC, hold cease_fire and synergy.
        void make_starting_alliances(simulation& simulation, const std::vector<player_slot>& slots);

        // Completes the game start once the galaxy exists: every NPC's
        // initial home planet is its home planet, the starting alliances are
        // made, the NPCs whose definition has a reputation are shuffled into
        // their list (drawing from the simulation's stream) and each gets a
        // reputation state towards every player. The players' second set-up
        // and unity run in finish_setup. The units made so far are committed
        // and the wells that lost units updated; then the NPCs that run the
        // metal, crystal and exotic markets are picked by their markets'
        // weights (each must have a home planet); the auction manager learns
        // which NPCs hold auctions.
        void setup_after_generation(simulation& simulation, const std::vector<player_slot>& slots);

        // Places every player in both bucket sets (taking them out first
        // when they are placed), spread by id with the multiplier bucket
        // count / player count (0 without players).
        void spread_update_buckets(bool are_placed);

        // After a read: the lists, the array by index and both bucket sets
        // are rebuilt from the registry; the buckets spread the players by
        // id with the multiplier bucket count / player count (0 without
        // players); the units of the control groups are linked again.
        void on_loaded();
        // After a refused read: destroys the players read so far.
        void discard_loaded();

        // The registry's checksum at the quality plus the auction manager's,
        // the alliance
        // offers' plus the ids of the metal, crystal and exotic market NPCs.
        u32 make_checksum(simulation_checksum_quality quality, checksum_trace* trace) const;

        // "registry" (the next entity id and the players), then
        // "npc_auctions_manager",
        // "alliance_offer_manager" ("offers"), then "metal_market_npc_player", "crystal_market_npc_player" and
        // "exotic_market_npc_player" by id, then "npc_players_with_reputation" (ids in list order, left out when
        // empty).
        friend void serialize_simulation_players(serializer& s, simulation_players& players);

        // The first teardown step: players let go of what they hold of others.
        void prepare_for_release();
        // Releases and destroys every player, empties the lists and the
        // array, resets the NPC auction, the market NPCs, the alliance
        // offers and the next entity id.
        void release_all_players();

      private:
        entity_registry<player> _registry;
        std::vector<player*> _playable_players;
        std::vector<player*> _npc_players;
        std::vector<player*> _npc_players_with_reputation;
        std::vector<player*> _player_array;
        player_alliance_offer_manager _alliance_offer_manager;
        npc_auctions_manager _npc_auctions_manager;
        std::array<player*, static_cast<std::size_t>(npc_market_type::count)> _market_npc_players{};
        entity_update_buckets<player> _ai_update_buckets;
        entity_update_buckets<player> _detection_update_buckets;
    };

    void serialize_simulation_players(serializer& s, simulation_players& players);
} // namespace velk
