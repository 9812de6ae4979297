#pragma once

#include "engine/resources/resource_id.h"
#include "engine/utility/named_integral.h"
#include "game/lobbies/lobby.h"
#include "game/simulations/options/simulation_options.h"

#include <optional>
#include <string_view>

namespace velk
{
    class serializer;

    // What a new game was set up from: the scenario, the lobby's seats, the
    // random seed and the options. A recording started at tick 0 keeps it so
    // that a replay builds the same game again.
    struct scenario_setup
    {
        resource_id scenario;
        lobby_player_slots player_slots;
        named_integral<u64> random_seed;
        velk::simulation_options simulation_options;
    };

    // "scenario" (the id text), "player_slots", "random_seed",
    // "simulation_options", as a nested object under the key.
    void serialize_scenario_setup_fields(serializer& s, std::string_view key, scenario_setup& setup);
    // The optional record: a presence flag, then the object when present.
    // Reading an absent key empties the optional; a present one replaces
    // any setup held with a fresh one read from the data.
    void serialize_scenario_setup(serializer& s, std::string_view key, std::optional<scenario_setup>& setup);
} // namespace velk
