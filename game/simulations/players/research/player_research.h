#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/research/player_research_domain.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/research/research_domain.h"
#include "game/simulations/units/limits/unit_limits_definition.h"

#include <array>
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

        // ok when the prerequisites are met by the completed subjects (with
        // use_future, counting the subjects being researched), else
        // research_prerequisites_not_met.
        simulation_query_status get_research_prerequisites_status(const research_prerequisites& prerequisites,
                                                                  bool use_future = false) const;

        player_research_domain& get_domain(research_domain domain) { return domains[static_cast<u32>(domain)]; }
        const player_research_domain& get_domain(research_domain domain) const
        {
            return domains[static_cast<u32>(domain)];
        }

        // Whether a player (lost or not) could start acquiring the tier, the
        // purchase aside: research_tier_is_invalid, player_lost,
        // research_tier_already_acquiring, research_tier_already_acquired or
        // the domain's insufficient research points, checked in that order.
        simulation_query_status get_start_acquire_tier_status(bool has_player_lost, research_domain domain,
                                                              u32 tier) const;

        // Ids of the completed research subjects.
        std::vector<std::string> completed_research_subjects;
        // Ids of the subjects being researched.
        std::vector<std::string> researching_research_subjects;
        // Civilian, then military.
        std::array<player_research_domain, static_cast<u32>(research_domain::count)> domains;
        // The bonus unit limits of the completed subjects that have them, in
        // completion order.
        std::vector<unit_limits_definition> completed_bonus_unit_limits;
    };
} // namespace velk
