#include "game/simulations/simulation_summary.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>

namespace velk
{
    void serialize(serializer& s, simulation_summary_unit_count& count)
    {
        serialize(s, "def_name", count.def_name);
        serialize_size(s, "count", count.count);
    }

    void serialize(serializer& s, simulation_summary_player& player)
    {
        player.serialize(s);
    }

    void simulation_summary_player::serialize(serializer& s)
    {
        velk::serialize(s, "name", name);
        serialize_vector(s, "units", units);
        velk::serialize(s, "gross_damage_dealt", gross_damage_dealt);
        velk::serialize(s, "overkill_damage_dealt", overkill_damage_dealt);
        velk::serialize(s, "average_weapon_idle_time", average_weapon_idle_time);
    }

    void serialize(serializer& s, simulation_summary& summary)
    {
        serialize(s, "time", summary.time);
        serialize_vector(s, "players", summary.players);
    }

    simulation_summary make_simulation_summary(const simulation& simulation)
    {
        simulation_summary summary;
        summary.time = simulation.get_current_time();
        for (const player* each : simulation.get_players().get_all_players())
        {
            simulation_summary_player& entry = summary.players.emplace_back();
            entry.name = each->get_name();
            entry.gross_damage_dealt = each->statistics.gross_damage_dealt;
            entry.overkill_damage_dealt = each->statistics.overkill_damage_dealt;
            entry.average_weapon_idle_time = each->statistics.get_average_weapon_idle_time();
            for (const unit* owned : each->units.get_all_units())
            {
                const std::string& id = owned->get_definition()->get_id().get_text();
                auto found = std::find_if(entry.units.begin(), entry.units.end(),
                                          [&](const simulation_summary_unit_count& c) { return c.def_name == id; });
                if (found != entry.units.end())
                {
                    ++found->count;
                }
                else
                {
                    entry.units.push_back({id, 1});
                }
            }
        }
        return summary;
    }
} // namespace velk
