#pragma once

#include "engine/math/color.h"
#include "engine/resources/resource_id.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/planets/planet_elevators.h"
#include "game/simulations/players/ai/player_ai.h"
#include "game/simulations/players/automation/player_automation.h"
#include "game/simulations/players/bookmarks/player_bookmarks.h"
#include "game/simulations/players/building/player_buildable_strikecraft.h"
#include "game/simulations/players/building/player_buildable_units.h"
#include "game/simulations/players/colors/playable_player_visuals_state.h"
#include "game/simulations/players/colors/player_color_group.h"
#include "game/simulations/players/control_groups/player_control_groups.h"
#include "game/simulations/players/culture/player_culture.h"
#include "game/simulations/players/detection/player_detection.h"
#include "game/simulations/players/economy/player_assets.h"
#include "game/simulations/players/economy/player_exotics.h"
#include "game/simulations/players/economy/player_influence.h"
#include "game/simulations/players/economy/player_trade.h"
#include "game/simulations/players/economy/player_unit_item_inventory.h"
#include "game/simulations/players/exploration/player_explore.h"
#include "game/simulations/players/missions/player_missions.h"
#include "game/simulations/players/modifiers/player_modifiers.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/phase_resonance/player_phase_resonance.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/player_command_state.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_human_state.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/players/player_options.h"
#include "game/simulations/players/player_units.h"
#include "game/simulations/players/rankings/player_rankings.h"
#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/statistics/player_statistics.h"
#include "game/simulations/players/territory/player_home_planet.h"
#include "game/simulations/players/unity/player_unity.h"
#include "game/simulations/players/victory/player_victory.h"
#include "game/simulations/players/victory/player_victory_state.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    class ability;
    struct can_reveal_npc_query;
    class game_uniforms;
    struct npc_auction_definition;
    struct npc_definition;
    class research_subject;
    class unit;
    class unit_definition;
    class simulation;

    // A player of a game: a human, a computer player or an NPC faction. So
    // far what the simulation object and its tick read and call; each
    // component comes with its own subsystem.
    class player final : public definition_entity<player_definition>
    {
      public:
        using definition_entity::definition_entity;

        // Reads or writes the player's state (player_serialization.cpp):
        // "player_index", "is_npc", "name", "human_state", "victory_state",
        // "next_culture_tick", the components so far ("options", "ai",
        // "influence", "unity", "modifiers", "statistics", "detection",
        // "command_state", "phase_resonance", "control_groups"), and
        // the entities it holds as ids ("detection_sharing_players",
        // "research_subjects", "unity_abilities", "npc_reward_abilities",
        // "home_planet").
        void serialize(serializer& s) override;
        // The sum of those parts' checksums; the name is not part of it.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        velk::player_index get_player_index() const { return _player_index; }
        void set_player_index(velk::player_index index) { _player_index = index; }
        // The lobby team; players of one team start allied and discovered.
        velk::player_index get_team_index() const { return _team_index; }
        void set_team_index(velk::player_index index) { _team_index = index; }
        bool has_playable_player_index() const
        {
            return _player_index.has_value() && _player_index.value() < playable_player_count;
        }

        bool is_npc() const { return _is_npc; }
        void set_is_npc(bool is_npc) { _is_npc = is_npc; }
        // A player at one of the ten playable indices that is not an NPC.
        bool is_playable() const;

        const std::u16string& get_name() const { return _name; }
        void set_name(std::u16string name) { _name = std::move(name); }

        player_human_state get_human_state() const { return _human_state; }
        // Logs the change (even to the same state) and stores the state.
        void set_human_state(player_human_state state);

        const std::optional<player_victory_state>& get_victory_state() const { return _victory_state; }
        // A player whose victory state is set and not won.
        bool has_lost() const { return _victory_state.has_value() && !_victory_state->won; }
        // Records how the player's game ended; on the tick thread only. A
        // loss takes the player out of play: its units' orders are cleared,
        // its research stops, its planets are freed and its pending offers
        // refunded and cleared. A win gives unlimited detection. Either way
        // its computer player stops and the listener hears of it.
        void set_victory_state(simulation& simulation, u32 value, bool won);

        // The NPC part of the definition; the player must be an NPC.
        const npc_definition* get_npc_definition() const;
        // The index-th auction of the NPC definition, none past the end.
        const npc_auction_definition* get_npc_auction_definition(u64 index) const;

        // Whether this player can reveal the NPC: it must be an NPC whose
        // home gravity well this player has not detected; the cost is the
        // definition's "reveal_npc_point_costs" entry at the revealed count
        // (the last entry past the end, 0 without a list).
        can_reveal_npc_query make_can_reveal_npc_query(const player* npc) const;

        // The lobby's picks, for a playable player.
        const playable_player_visuals_state& get_playable_player_visuals_state() const { return _visuals; }
        // Stores the picks and refreshes the visuals from them; in a
        // simulation, the player-coloured effects of the player's buffs
        // take the new colours (the 5th and 7th) and are marked changed.
        void set_playable_player_visuals_state(const game_uniforms& uniforms,
                                               const playable_player_visuals_state& visuals,
                                               simulation* attached_simulation = nullptr);
        // A playable player's colours, icon and portrait from its picks: the
        // colour group at color_group_index (modulo the playable groups) with
        // secondary_color_index, the display colours (the record's 4th, 6th,
        // 5th and 7th colours, or with the minimal team colour that colour
        // then the 4th, 5th and 7th), then the icon and portrait of the race
        // at their indices; what the race does not give stays unchanged.
        // Colours are resolved only while the colour groups can be (their
        // factory is installed); NPC visuals come with the NPC factions.
        void refresh_visuals(const game_uniforms& uniforms);
        const player_colors& get_colors() const { return _colors; }
        const std::array<color, 4>& get_display_colors() const { return _display_colors; }
        // The race's icon and portrait picked by the visuals; empty until one is.
        const resource_id& get_icon_id() const { return _icon_id; }
        const resource_id& get_portrait_id() const { return _portrait_id; }
        bool is_random() const { return _is_random; }
        void set_is_random(bool is_random) { _is_random = is_random; }

        // What this player knows of each other playable player.
        struct other_playable_player_data
        {
            bool was_player_ever_detected = false;
            u64 last_detected_owned_planet_count = 0;
        };
        // The record of a playable index; the index must be below 10.
        other_playable_player_data& get_other_playable_player_data(velk::player_index index);
        // The record, none for an index of 10 or more or none.
        const other_playable_player_data* find_other_playable_player_data(velk::player_index index) const;
        const std::vector<velk::player_index>& get_other_never_detected_playable_player_indices() const
        {
            return _other_never_detected_playable_player_indices;
        }
        // Whether the other player picked a random faction this player has not seen yet.
        bool is_undiscovered_random_player(const player& other) const;
        // Marks the playable player at the index discovered; it must not have been.
        void discover_player(simulation& simulation, velk::player_index index);

        // The second set-up phase, once the galaxy exists: teammates start
        // discovered, every other playable player never detected.
        void setup_after_generation(simulation& simulation);

        // A name for a new unit of the definition from the skin's name
        // group, drawn from a copy of the simulation's random stream (which
        // stays unchanged); empty when there is none.
        std::u16string get_random_unit_name(simulation& simulation, const unit_definition& definition) const;

        // The first set-up phase, once the player array is filled: the unit
        // limits and supply, and the buildable units.
        void setup(simulation& simulation);

        // Sets the option; only a change acts: the detection is evaluated
        // again for unlimited detection, the units' research-driven levels
        // for ignoring research prerequisites, and the trade capacity always.
        // Answers the previous value.
        bool set_option(simulation& simulation, player_option option, bool is_enabled);

        // An alliance with the other player was made or broken: a share of
        // vision re-evaluates the detection.
        void on_alliance_changed(simulation& simulation, player& other, player_alliance_type type, bool is_allied);

        // none for an index that names no player, self, ally by cease_fire,
        // else enemy.
        player_alliance_relationship get_alliance_relationship(const simulation& simulation,
                                                               velk::player_index index) const;
        // False for an index that names no player; true for this player;
        // else whether this player holds synergy with it.
        bool has_synergy_with(const simulation& simulation, velk::player_index index) const;

        // A unit of the player died: its counts leave the player.
        void on_unit_made_dead(simulation& simulation, unit& dead_unit);

        // The skin group the player chose for a unit definition, none
        // without a choice.
        std::optional<u64> get_unit_skin_group_index(const unit_definition& definition) const;
        void set_unit_skin_group_index(const unit_definition& definition, u64 group_index);

        // The tick after which the player's culture is next updated.
        simulation_tick next_culture_tick{0};

        // Raised whenever something in the player's view changes (a unit
        // entering or leaving its records of wells and lanes, a unit made or
        // released, wells revealed), so that the client rebuilds its view.
        // Neither saved nor checksummed; wells raise it from parallel passes.
        std::atomic<u32> visibility_version{0};
        void raise_visibility_version() { visibility_version.fetch_add(1, std::memory_order_relaxed); }

        player_options options;
        player_alliances alliances;
        player_ai ai;
        player_modifiers modifiers;
        player_influence influence;
        player_unity unity;
        player_statistics statistics;
        player_detection detection;
        // The players this player shares its detection with.
        std::vector<player*> detection_sharing_players;
        player_units units{this};
        player_bookmarks bookmarks{this};
        player_control_groups control_groups{this};
        player_buildable_units buildable_units{this};
        player_buildable_strikecraft buildable_strikecraft{this};
        player_trade trade;
        player_rankings rankings;
        player_automation automation;
        player_explore explore;
        player_assets assets;
        player_exotics exotics;
        // The components the player may put on its units.
        player_unit_item_inventory unit_item_inventory;
        player_research research;
        player_missions missions;
        player_culture culture;
        player_victory victory;
        // An NPC player's own state; unused by playable players.
        velk::npc_state npc_state;
        // What the commands change until the players' own records land.
        player_command_state command_state;
        player_phase_resonance phase_resonance;
        player_home_planet home_planet;
        // The cars of the player's planet elevators: drawn when a new game's
        // players are set up, saved, never checksummed.
        planet_elevator_cars elevator_cars;
        std::vector<research_subject*> research_subjects;
        // The abilities the player's unity holds and those its NPC rewards
        // hold; the simulation releases them when it is torn down.
        std::vector<ability*> unity_abilities;
        std::vector<ability*> npc_reward_abilities;

      private:
        velk::player_index _player_index;
        velk::player_index _team_index;
        bool _is_npc = false;
        bool _is_random = false;
        playable_player_visuals_state _visuals;
        player_colors _colors{};
        std::array<color, 4> _display_colors{};
        resource_id _icon_id;
        resource_id _portrait_id;
        std::array<other_playable_player_data, playable_player_count> _other_playable_player_data{};
        std::vector<velk::player_index> _other_never_detected_playable_player_indices;
        std::u16string _name;
        player_human_state _human_state = player_human_state::none;
        std::optional<player_victory_state> _victory_state;
        // Looked up by definition, never walked.
        std::vector<std::pair<const unit_definition*, u64>> _unit_skin_group_indices;
    };
} // namespace velk
