#pragma once

#include "game/simulations/time/simulation_tick.h"

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/players/ai/player_ai_directive_type.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <array>
#include <optional>

namespace velk
{
    class serializer;
    class simulation;
    struct player_alliance_offer;
    struct player_alliance_offer_party;

    // What an allied player asked the computer player to do: the kind, the
    // gravity well and the player who asked.
    struct player_ai_directive
    {
        player_ai_directive_type type = player_ai_directive_type::attack;
        entity_id gravity_well_id;
        player_index owner_player;

        friend bool operator==(const player_ai_directive&, const player_ai_directive&) = default;
    };

    // "type" (0 or 1; a larger value read is out of range and kept out),
    // "gravity_well" (its id), "owner_player".
    void serialize(serializer& s, player_ai_directive& directive);

    // The computer player that may play a player. So far its switches and the
    // two passes the tick runs; the decisions come with the computer players.
    class player_ai
    {
      public:
        bool is_enabled() const { return _is_enabled; }
        void set_is_enabled(simulation&, bool is_enabled) { _is_enabled = is_enabled; }

        u32 get_difficulty() const { return _difficulty; }
        u32 get_behavior() const { return _behavior; }
        void set_difficulty_and_behavior(simulation&, u32 difficulty, u32 behavior)
        {
            _difficulty = difficulty;
            _behavior = behavior;
        }

        // The first pass, safe to run in parallel with other players' first
        // passes; true when the second pass is needed.
        bool update_pass_0(simulation&) { return false; }
        // The second pass, run serially.
        void update_pass_1(simulation&) {}

        // Whether the player may give this computer player a directive:
        // player_ai_directive_requires_ai_player while the computer does not
        // play, player_ai_directive_requires_synergy_alliance without synergy
        // between the two, player_ai_directive_already_exists. Whether its
        // fleets reach the gravity well comes with the computer's fleets.
        simulation_query_status make_can_set_directive_query(bool has_synergy_alliance) const;
        // player_ai_directive_does_not_exist, or
        // player_ai_directive_is_owned_by_another_player unless the player
        // gave it.
        simulation_query_status make_can_remove_directive_query(player_index issuing_player) const;
        const std::optional<player_ai_directive>& get_directive() const { return _directive; }
        // Replaces any earlier directive.
        void set_directive(const player_ai_directive& directive) { _directive = directive; }
        void remove_directive() { _directive.reset(); }

        // What the offer is worth to this computer player: the value of the
        // other side's assets (by the "player_ai" uniforms' trade values) and
        // exotics (by their definitions' trade values) minus that of its own
        // side. Planets are not valued.
        static f32 get_offer_trade_value(const simulation& simulation, player_index own_index,
                                         const player_alliance_offer& offer);
        // What one side gives, by the same values.
        static f32 get_party_trade_value(const simulation& simulation, const player_alliance_offer_party& party);

        // The trade value this computer player has gained from accepted
        // offers with each other playable player, by player index.
        std::array<f32, 10> accumulated_trade_values{};

        bool is_trace_activity_enabled = false;
        // When the computer player may first give a planet an invulnerable
        // starbase item; set the first time the player loses a planet.
        simulation_tick add_planet_invulnerable_starbase_item_start_tick;
        bool is_debug_overlay_enabled = false;

        // "is_enabled", "difficulty", "behavior", "directives" ("directive"
        // when there is one).
        friend void serialize(serializer& s, player_ai& ai);
        // b(enabled) + the difficulty + the behavior + the directive's type,
        // gravity well id and owner player when there is one.
        friend u32 make_checksum(const player_ai& ai);

      private:
        bool _is_enabled = false;
        u32 _difficulty = 0;
        u32 _behavior = 0;
        std::optional<player_ai_directive> _directive;
    };

    void serialize(serializer& s, player_ai& ai);
    u32 make_checksum(const player_ai& ai);
} // namespace velk
