#pragma once

#include "engine/utility/integer_types.h"
#include "game/lobbies/lobby.h"
#include "game/simulations/checksums/periodic_simulation_checksum_params.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/scenarios/scenario_setup.h"
#include "game/simulations/simulation_framework.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // The most players a recording names: the playable ones.
    inline constexpr u64 max_recording_player_count = 10;

    // What a recorded game says about itself: the program and content that
    // recorded it, the game, its players, how it starts (a scenario setup at
    // tick 0, else the stored state), its checksum settings, the checksums at
    // both ends, the ticks it covers and the count of every binary entry.
    struct recording_meta_data
    {
        simulation_framework framework;
        std::string game_id;
        velk::lobby lobby;
        std::vector<simulation_player_summary> players;
        std::optional<velk::scenario_setup> scenario_setup;
        periodic_simulation_checksum_params periodic_checksum_params;
        simulation_checksum_quality checksum_snapshot_quality = simulation_checksum_quality::none;
        simulation_checksum start_simulation_checksum;
        simulation_checksum stop_simulation_checksum;
        player_index recorder_player_index;
        simulation_tick start_tick;
        simulation_tick stop_tick;
        u64 command_count = 0;
        u64 paused_command_count = 0;
        u64 checksum_count = 0;
        u64 chat_message_count = 0;
        u64 ping_count = 0;

        // (stop - start) ticks of 10 ms, in seconds.
        f32 get_duration_seconds() const;
        // Lines "{key:20} = {value}" for the log: the framework's version,
        // checksums and mods between "---" lines, then the scenario (only
        // with a setup), the ticks ("none" without one) and the frame and
        // checksum counts.
        std::string to_summary_text() const;
    };

    // The keys in the order of the fields above.
    void serialize(serializer& s, recording_meta_data& meta_data);

    // "name", "index", "team_index", "color", "definition_id",
    // "icon_index", "has_lost".
    void serialize(serializer& s, simulation_player_summary& summary);
} // namespace velk
