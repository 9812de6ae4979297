#pragma once

#include "engine/utility/named_integral.h"
#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/players/ai/player_ai.h"
#include "game/simulations/players/automation/player_automation.h"
#include "game/simulations/players/culture/player_culture.h"
#include "game/simulations/players/detection/player_detection.h"
#include "game/simulations/players/economy/player_assets.h"
#include "game/simulations/players/economy/player_exotics.h"
#include "game/simulations/players/economy/player_influence.h"
#include "game/simulations/players/exploration/player_explore.h"
#include "game/simulations/players/missions/player_missions.h"
#include "game/simulations/players/modifiers/player_modifiers.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/player_command_state.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_human_state.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/players/player_options.h"
#include "game/simulations/players/player_units.h"
#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/statistics/player_statistics.h"
#include "game/simulations/players/unity/player_unity.h"
#include "game/simulations/players/victory/player_victory.h"
#include "game/simulations/players/victory/player_victory_state.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    class ability;
    class research_subject;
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
        // "influence", "unity", "modifiers", "statistics", "detection"), and
        // the entities it holds as ids ("detection_sharing_players",
        // "research_subjects", "unity_abilities", "npc_reward_abilities").
        void serialize(serializer& s) override;
        // The sum of those parts' checksums; the name is not part of it.
        void make_checksum(u32& checksum, checksum_trace* trace) const override;

        velk::player_index get_player_index() const { return _player_index; }
        void set_player_index(velk::player_index index) { _player_index = index; }

        bool is_npc() const { return _is_npc; }
        void set_is_npc(bool is_npc) { _is_npc = is_npc; }
        // A player at one of the ten playable indices that is not an NPC.
        bool is_playable() const;

        const std::u16string& get_name() const { return _name; }
        void set_name(std::u16string name) { _name = std::move(name); }

        player_human_state get_human_state() const { return _human_state; }
        void set_human_state(player_human_state state) { _human_state = state; }

        const std::optional<player_victory_state>& get_victory_state() const { return _victory_state; }
        // Records how the player's game ended; on the tick thread only.
        void set_victory_state(simulation& simulation, u32 value, bool won);

        // The skin group the player chose for a unit definition, none
        // without a choice.
        std::optional<u64> get_unit_skin_group_index(const unit_definition& definition) const;
        void set_unit_skin_group_index(const unit_definition& definition, u64 group_index);

        // The tick after which the player's culture is next updated.
        simulation_tick next_culture_tick{0};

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
        player_units units;
        player_automation automation;
        player_explore explore;
        player_assets assets;
        player_exotics exotics;
        player_research research;
        player_missions missions;
        player_culture culture;
        player_victory victory;
        // What the commands change until the players' own records land.
        player_command_state command_state;
        std::vector<research_subject*> research_subjects;
        // The abilities the player's unity holds and those its NPC rewards
        // hold; the simulation releases them when it is torn down.
        std::vector<ability*> unity_abilities;
        std::vector<ability*> npc_reward_abilities;

      private:
        velk::player_index _player_index;
        bool _is_npc = false;
        std::u16string _name;
        player_human_state _human_state = player_human_state::none;
        std::optional<player_victory_state> _victory_state;
        // Looked up by definition, never walked.
        std::vector<std::pair<const unit_definition*, u64>> _unit_skin_group_indices;
    };
} // namespace velk
