#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/units/limits/unit_limits_definition.h"

#include <string>
#include <vector>

namespace velk
{
    class simulation;
    struct research_prerequisites;

    // A player's research. So far the research subjects it has completed and
    // the prerequisites status read from them; the research state proper
    // comes with the player territory and research.
    class player_research
    {
      public:
        void update(simulation&, f32) {}

        // ok when the prerequisites are met by the completed subjects, else
        // research_prerequisites_not_met.
        simulation_query_status get_research_prerequisites_status(const research_prerequisites& prerequisites) const;

        // Ids of the completed research subjects.
        std::vector<std::string> completed_research_subjects;
        // The bonus unit limits of the completed subjects that have them, in
        // completion order.
        std::vector<unit_limits_definition> completed_bonus_unit_limits;
    };
} // namespace velk
