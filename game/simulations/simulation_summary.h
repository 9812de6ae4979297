#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;

    // How many units of one definition a player owns.
    struct simulation_summary_unit_count
    {
        std::string def_name;
        u64 count = 0;
    };

    // One player of a summary.
    struct simulation_summary_player
    {
        std::u16string name;
        // One entry per distinct definition, in the order each is first met
        // in the player's unit list.
        std::vector<simulation_summary_unit_count> units;
        f32 gross_damage_dealt = 0.f;
        f32 overkill_damage_dealt = 0.f;
        f32 average_weapon_idle_time = 0.f;

        // "name" (as UTF-8 text), "units" (each "def_name", "count" as a
        // size), "gross_damage_dealt", "overkill_damage_dealt",
        // "average_weapon_idle_time".
        void serialize(serializer& s);
    };

    // A running or finished simulation as a script writes it to a file.
    struct simulation_summary
    {
        f64 time = 0.0;
        // In the players registry's order.
        std::vector<simulation_summary_player> players;
    };

    // "def_name", "count" (as a size).
    void serialize(serializer& s, simulation_summary_unit_count& count);
    // The player's own serialize.
    void serialize(serializer& s, simulation_summary_player& player);
    // "time", then "players".
    void serialize(serializer& s, simulation_summary& summary);

    simulation_summary make_simulation_summary(const simulation& simulation);
} // namespace velk
