#include "game/simulations/scenarios/completed_scenario.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, completed_scenario& scenario)
    {
        serialize(s, "scenario_id", scenario.scenario_id);
        serialize(s, "is_scenario_from_mod", scenario.is_scenario_from_mod);
        serialize(s, "duration_in_seconds", scenario.duration_in_seconds);
        serialize_enum_by_value(s, "lowest_ai_difficulty", scenario.lowest_ai_difficulty);
    }
} // namespace velk
